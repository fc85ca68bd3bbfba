// SPDX-License-Identifier: MIT
// The long-exposure window: what up to three stacked neutral-density
// filters, and the film's reciprocity, make of the metered time (the main
// window's shutter speed, or one typed here), the speed to set on the
// camera, and a timer that counts the exposure down. A companion of the
// main window.
#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <chrono>

#include "app/Companion.h"
#include "calc/LongExposure.h"
#include "calc/Reciprocity.h"
#include "platform/desktop/BootClock.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class QTimer;
class TSleepInhibitor;

class TLongExposureWindow : public TCompanionWindow {
    Q_OBJECT
public:
    static constexpr int kFilterCount = 3;

    TLongExposureWindow(TForm* owner, TExposureSource* source);
    ~TLongExposureWindow() override;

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
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A filter field and what its text read as when its editing last
    // finished.
    struct TFilterRow {
        QComboBox* Field = nullptr;
        QString Text;  // full-width forms folded
        TNdReading Reading;
    };

    // The editing of a field has finished: every field is read again, and a
    // change is said.
    void FieldsEdited();
    // Reads the metered time, the filters and the film as their fields show
    // them; whether any has changed.
    bool ReadFields();
    // Works out the exposure from the metered time, the stack and the film,
    // or shows why there is none.
    void Recompute();
    // Tells a screen reader the time to give, or why there is none; after
    // what changed, where that is given.
    void TellTime(const QString& changed = QString());
    QString FilterNames() const;
    // The metered time and the filters: "1/500 with ND1000".
    QString MeteredWithFilters() const;
    // Which exposure the window shows: that, and the film where one is
    // chosen: "1/1 with ND8 on Ilford HP5 Plus".
    QString ExposureOf() const;
    // Shows what is counted, where the window shows another exposure.
    void ShowCounted();
    std::chrono::nanoseconds Now() const { return BootTime(FClockGetTime); }
    // "3 min 20 s left" at that time.
    QString TimeLeftText(std::chrono::nanoseconds now) const;
    // The film chosen: for another film, with the exponent last read, which
    // counts only where it was taken.
    TFilm ChosenFilm() const;
    // What the notification at the count's end says.
    QString NotificationBody() const;
    // The metered time as the window uses it: typed, or the main window's.
    QString MeteredText() const;
    // Gives the lines that change the room their longest texts need, so that
    // the window keeps its size.
    void FixSizes();
    void PaintWarningIcon();
    void DescribeTimerButton();

    QLineEdit* FMeteredField;
    QString FMeteredText;
    TTimeReading FMeteredReading;
    // The shutter speed of the main window last followed.
    int FFollowedTv = -1;
    QLabel* FFollowing;
    std::array<TFilterRow, kFilterCount> FRows;
    QLabel* FStops;
    // The film: chosen from the list, and for another film its exponent as
    // it read when its editing last finished. Where its figures come from
    // is said under the list.
    QComboBox* FFilmList;
    QString FFilmId;
    QLabel* FExponentLabel;
    QLineEdit* FExponentField;
    QString FExponentText;
    TExponentReading FExponentReading;
    QLabel* FFilmSource;
    // The time, the camera's line and the film's lines, or in their place
    // why there is no time.
    QStackedWidget* FResult;
    QLabel* FTime;
    QLabel* FFilmTimes;
    QLabel* FFilmNote;
    QLabel* FCamera;
    QLabel* FWarningIcon;
    QLabel* FRefusal;
    QPushButton* FTimerButton;
    // Why the timer cannot start; empty when it can.
    QString FWhyNoTimer;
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
    // What the count is of: the time as shown, and the metered time, the
    // filters and the film; and what the notification at its end says.
    QString FCountingText, FCountingOf, FCountingBody;
};
