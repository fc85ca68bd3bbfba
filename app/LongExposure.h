// SPDX-License-Identifier: MIT
// The long-exposure window: what up to three stacked neutral-density
// filters, and a film's reciprocity, make of the current shutter speed, and
// a timer that counts the exposure down. A companion of the main window.
#pragma once

#include <QString>

#include <array>
#include <chrono>

#include <QPointer>

#include "app/Companion.h"
#include "calc/LongExposure.h"
#include "platform/desktop/BootClock.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QTimer;
class TSleepInhibitor;

class TLongExposureWindow : public TCompanionWindow {
    Q_OBJECT
public:
    static constexpr int kFilterCount = 3;

    TLongExposureWindow(TForm* owner, TExposureSource* source);
    ~TLongExposureWindow() override;

    QComboBox* Filter(int i) const { return FFilters[std::size_t(i)]; }
    QLabel* FilterProblem(int i) const { return FProblems[std::size_t(i)]; }
    QDoubleSpinBox* Exponent() const { return FExponent; }
    QLabel* Stops() const { return FStops; }
    QLabel* Time() const { return FTime; }
    QLabel* Metered() const { return FMetered; }
    QLabel* Camera() const { return FCamera; }
    QPushButton* TimerButton() const { return FTimerButton; }
    QTimer* Ticker() const { return FTicker; }

    // Reads the filter field's text as a marking: taken, or refused with a
    // message beside the field while the rest stays as it was.
    void ApplyFilter(int i);
    // The time to give, as the window shows it; empty without a setting.
    QString TimeText() const;
    bool Counting() const { return FCountdown.Running(); }
    // Starts or stops the countdown of the time to give.
    void StartTimer();
    void StopTimer();
    // Reads the clock and shows the time left; ends the count when it is up.
    void Tick();
    // Says the time left to a screen reader.
    void TellTimeLeft();
    // The count reads the boot-time clock through this (clock_gettime).
    void SetClockGetTime(TClockGetTime getTime) { FClockGetTime = std::move(getTime); }

    bool MayClose() override;

signals:
    // The countdown has come to its end.
    void Finished();

protected:
    void FollowSetting() override;
    void Dismissed() override { StopTimer(); }
    void showEvent(QShowEvent* e) override;

private:
    // Works out the exposure from the setting, the stack and the exponent.
    void Recompute();
    // Tells a screen reader the time to give.
    void TellTime();
    QString FilterNames() const;
    // Which exposure the window shows: "1/500 with ND1000".
    QString ExposureOf() const;
    // Shows what is counted, where the window shows another exposure.
    void ShowCounted();
    std::chrono::nanoseconds Now() const { return BootTime(FClockGetTime); }
    // "3 min 20 s left" at that time.
    QString TimeLeftText(std::chrono::nanoseconds now) const;

    std::array<QComboBox*, kFilterCount> FFilters{};
    std::array<QLabel*, kFilterCount> FProblems{};
    // What each field last held that was read: the stack is made of these.
    std::array<TNdReading, kFilterCount> FApplied{};
    std::array<QString, kFilterCount> FAppliedText{};
    QDoubleSpinBox* FExponent;
    QLabel* FSetting;
    QLabel* FStops;
    QLabel* FTime;
    QLabel* FMetered;
    QLabel* FCamera;
    QPushButton* FTimerButton;
    // The time left, as large as the time to give; then that the count
    // ended.
    QLabel* FTimeLeft;
    // What is counted, once the window shows another exposure; then what was.
    QLabel* FCounted;
    // Paces the count's ticks; the count itself keeps to FCountdown.
    QTimer* FTicker;
    TClockGetTime FClockGetTime;
    TCountdown FCountdown;
    // Keeps the machine awake while it counts.
    TSleepInhibitor* FSleepInhibitor;
    // The question asked on closing while it counts, while it is open.
    QPointer<QMessageBox> FCloseQuestion;
    TLongExposure FExposure;
    bool FHaveExposure = false;
    // What the count is of: the time as shown, and the setting and filters.
    QString FCountingText, FCountingOf;
};
