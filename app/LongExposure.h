// SPDX-License-Identifier: MIT
// The long-exposure window: what up to three stacked neutral-density
// filters, and a film's reciprocity, make of the current shutter speed, and
// a timer that counts the exposure down. A companion of the main window.
#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <functional>

#include "app/Companion.h"
#include "calc/LongExposure.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTimer;

class TLongExposureWindow : public TCompanionWindow {
    Q_OBJECT
public:
    static constexpr int kFilterCount = 3;
    // The clock a countdown reads: monotonic, in nanoseconds.
    using TClock = std::function<std::chrono::nanoseconds()>;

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
    QLabel* Countdown() const { return FCountdown; }
    QTimer* Ticker() const { return FTicker; }

    // Reads the filter field's text as a marking: taken, or refused with a
    // message beside the field while the rest stays as it was.
    void ApplyFilter(int i);
    // The time to give, as the window shows it; empty without a setting.
    QString TimeText() const;
    bool Counting() const { return FCountdownState.Running(); }
    // Starts or stops the countdown of the time to give.
    void StartTimer();
    void StopTimer();
    // Reads the clock and shows the time left; ends the count when it is up.
    void Tick();
    // Says the time left to a screen reader.
    void TellTimeLeft();
    void SetClock(TClock clock) { FClock = std::move(clock); }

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
    QLabel* FCountdown;
    QTimer* FTicker;
    TClock FClock;
    TCountdown FCountdownState;
    TLongExposure FExposure;
    bool FHaveExposure = false;
    // What the count is of: the time as shown, and the setting and filters.
    QString FCountingText, FCountingOf;
};
