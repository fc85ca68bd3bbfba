// SPDX-License-Identifier: MIT
#include "app/LongExposure.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

#include "app/ExposureSource.h"
#include "app/Translations.h"
#include "calc/EvTables.h"
#include "calc/Format.h"
#include "platform/desktop/Notifications.h"
#include "platform/desktop/SleepInhibitor.h"
#include "platform/widgets/Announce.h"

namespace {

// The filters offered in each field's list: factors, then densities.
const char* const kCommonFilters[] = {"ND2",    "ND4",     "ND8",      "ND16", "ND32", "ND64", "ND400",
                                      "ND1000", "ND32000", "ND100000", "0.3",  "0.6",  "0.9",  "1.2",
                                      "1.5",    "1.8",     "2.1",      "2.4",  "2.7",  "3.0"};
const QKeySequence kTimeLeftKey(Qt::CTRL | Qt::Key_R);

// A time as the window shows it: "1/63", "2.0 s", "16 s", "3 min 20 s",
// "1 h 6 min 40 s" (in Japanese 2.0秒, 3分20秒, 1時間6分40秒).
QString TimeWords(const TShownTime& t) {
    const auto s = [](std::uint64_t n) { return QString::number(n); };
    switch (t.Form) {
        case TShownTime::tfFraction: return QStringLiteral("1/") + s(t.Count);
        case TShownTime::tfTenths:
            //: a time in seconds: 2.0 s, 16 s
            return TLongExposureWindow::tr("%1 s").arg(s(t.Count / 10) + QString::fromStdString(DecimalSeparator()) +
                                                       s(t.Count % 10));
        case TShownTime::tfSeconds: return TLongExposureWindow::tr("%1 s").arg(s(t.Count));
        case TShownTime::tfMinutes:
            //: minutes and seconds: 3 min 20 s
            return TLongExposureWindow::tr("%1 min %2 s").arg(s(t.Count / 60), s(t.Count % 60));
        case TShownTime::tfHours:
            //: hours, minutes and seconds: 1 h 6 min 40 s
            return TLongExposureWindow::tr("%1 h %2 min %3 s")
                .arg(s(t.Count / 3600), s(t.Count / 60 % 60), s(t.Count % 60));
    }
    return {};
}

QString ProblemText(TNdProblem p) {
    switch (p) {
        case TNdProblem::npUnreadable:
            return TLongExposureWindow::tr("Not a filter marking: type ND1000, 3.0 or 10 stops");
        case TNdProblem::npFactorTooSmall: return TLongExposureWindow::tr("A factor is 2 or more");
        case TNdProblem::npDensityOutOfRange: return TLongExposureWindow::tr("A density is from 0.1 to 6.0");
        case TNdProblem::npStopsOutOfRange: return TLongExposureWindow::tr("From 1 to 20 stops, whole or with a third");
        case TNdProblem::npNone:
        case TNdProblem::npEmpty: break;
    }
    return {};
}

// A label's text as it is spoken: without its mnemonic, "Filter 1:" for
// "Filter &1:", "フィルター 1：" for "フィルター 1(&1)：". Qt 6.8 passes the
// ampersand on to assistive technology with the label's text.
QString SpokenLabel(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)"));
    text.remove(bracketed);
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic);
}

}  // namespace

TLongExposureWindow::TLongExposureWindow(TForm* owner, TExposureSource* source)
    : TCompanionWindow(owner, source), FExponent(new QDoubleSpinBox(this)), FSetting(new QLabel(this)),
      FStops(new QLabel(this)), FTime(new QLabel(this)), FMetered(new QLabel(this)), FCamera(new QLabel(this)),
      FTimerButton(new QPushButton(this)), FTimeLeft(new QLabel(this)), FCounted(new QLabel(this)),
      FTicker(new QTimer(this)), FClockGetTime(::clock_gettime), FSleepInhibitor(new TSleepInhibitor(this)) {
    setObjectName(QStringLiteral("longExposure"));
    setWindowTitle(tr("Long exposure"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(FSetting, 0, 0, 1, 3);
    const QString filterLabels[kFilterCount] = {tr("Filter &1:"), tr("Filter &2:"), tr("Filter &3:")};
    // Wide enough for the longest refusal in two lines.
    const int problemWidth = fontMetrics().averageCharWidth() * 24;
    for (int i = 0; i < kFilterCount; ++i) {
        auto* field = new QComboBox(this);
        field->setObjectName(QStringLiteral("filter%1").arg(i + 1));
        field->setEditable(true);
        field->setInsertPolicy(QComboBox::NoInsert);
        for (const char* f : kCommonFilters) field->addItem(QString::fromLatin1(f));
        field->setCurrentIndex(-1);
        field->setEditText(i == 0 ? QStringLiteral("ND1000") : QString());
        field->setAccessibleName(tr("Filter %1").arg(i + 1));
        field->setToolTip(tr("A factor (ND1000), a density (3.0) or stops (10 stops)"));
        auto* label = new QLabel(filterLabels[i], this);
        label->setBuddy(field);
        label->setAccessibleName(SpokenLabel(filterLabels[i]));
        auto* problem = new QLabel(this);
        problem->setObjectName(QStringLiteral("filterProblem%1").arg(i + 1));
        problem->setWordWrap(true);
        problem->setFixedWidth(problemWidth);
        problem->setForegroundRole(QPalette::Highlight);
        grid->addWidget(label, 1 + i, 0);
        grid->addWidget(field, 1 + i, 1);
        grid->addWidget(problem, 1 + i, 2);
        FFilters[std::size_t(i)] = field;
        FProblems[std::size_t(i)] = problem;
        // Enter, leaving the field, or a filter picked from the list.
        connect(field->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { ApplyFilter(i); });
        connect(field, &QComboBox::textActivated, this, [this, i] { ApplyFilter(i); });
    }
    grid->addWidget(FStops, 4, 1, 1, 2);
    auto* exponentLabel = new QLabel(tr("Film &reciprocity exponent:"), this);
    exponentLabel->setBuddy(FExponent);
    exponentLabel->setAccessibleName(SpokenLabel(exponentLabel->text()));
    FExponent->setObjectName(QStringLiteral("exponent"));
    FExponent->setRange(1.0, 1.6);
    FExponent->setDecimals(2);
    FExponent->setSingleStep(0.01);
    FExponent->setValue(1.0);
    FExponent->setAccessibleName(tr("Film reciprocity exponent"));
    FExponent->setToolTip(tr("From the film's data sheet; 1.00 for digital"));
    connect(FExponent, &QDoubleSpinBox::valueChanged, this, [this] {
        Recompute();
        TellTime();
    });
    grid->addWidget(exponentLabel, 5, 0);
    grid->addWidget(FExponent, 5, 1);
    FTime->setObjectName(QStringLiteral("time"));
    QFont large = FTime->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    FTime->setFont(large);
    FTime->setAlignment(Qt::AlignCenter);
    FTime->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(FTime, 6, 0, 1, 3);
    FMetered->setAlignment(Qt::AlignCenter);
    grid->addWidget(FMetered, 7, 0, 1, 3);
    FCamera->setObjectName(QStringLiteral("camera"));
    FCamera->setAlignment(Qt::AlignCenter);
    grid->addWidget(FCamera, 8, 0, 1, 3);
    FTimerButton->setObjectName(QStringLiteral("timer"));
    FTimerButton->setText(tr("&Start"));
    // Enter applies a marking; it starts nothing.
    FTimerButton->setAutoDefault(false);
    FTimerButton->setDefault(false);
    FTimerButton->setAccessibleDescription(tr("Counts the exposure down; Ctrl+R says the time left"));
    connect(FTimerButton, &QPushButton::clicked, this, [this] { Counting() ? StopTimer() : StartTimer(); });
    grid->addWidget(FTimerButton, 9, 0);
    // The count, as large as the time to give and in the same words, and
    // under it what is counted. An empty label keeps the height of a line:
    // the window keeps its size as a count starts and ends.
    FTimeLeft->setObjectName(QStringLiteral("timeLeft"));
    FTimeLeft->setFont(large);
    FTimeLeft->setAlignment(Qt::AlignCenter);
    grid->addWidget(FTimeLeft, 9, 1, 1, 2);
    FCounted->setObjectName(QStringLiteral("counted"));
    FCounted->setAlignment(Qt::AlignCenter);
    grid->addWidget(FCounted, 10, 0, 1, 3);
    FTicker->setSingleShot(true);
    FTicker->setTimerType(Qt::PreciseTimer);
    connect(FTicker, &QTimer::timeout, this, &TLongExposureWindow::Tick);
    connect(new QShortcut(kTimeLeftKey, this), &QShortcut::activated, this, &TLongExposureWindow::TellTimeLeft);
    for (int i = 0; i < kFilterCount; ++i) {
        FApplied[std::size_t(i)] = ReadNdMarking(FFilters[std::size_t(i)]->currentText().toStdString());
        FAppliedText[std::size_t(i)] = FFilters[std::size_t(i)]->currentText();
    }
}

TLongExposureWindow::~TLongExposureWindow() {
    // A field that has the focus finishes its editing as the window goes:
    // nothing is left here to apply it to.
    for (QComboBox* field : FFilters) {
        field->disconnect(this);
        field->lineEdit()->disconnect(this);
    }
}

void TLongExposureWindow::ApplyFilter(int i) {
    const std::size_t at = std::size_t(i);
    // Full-width digits and letters, as a Japanese input method gives them,
    // read as their plain forms.
    const QString text = FFilters[at]->currentText().normalized(QString::NormalizationForm_KC);
    if (text == FAppliedText[at] && FProblems[at]->text().isEmpty()) return;
    const TNdReading reading = ReadNdMarking(text.toStdString());
    QString problem = ProblemText(reading.Problem);
    if (problem.isEmpty()) {
        TNdStack stack;
        for (std::size_t j = 0; j < FApplied.size(); ++j) {
            const TNdReading& r = j == at ? reading : FApplied[j];
            if (r.Problem == TNdProblem::npNone) stack.Add(r.Filter);
        }
        if (stack.TooDense()) problem = tr("More than %1 stops in all").arg(kMostNdStops);
    }
    FProblems[at]->setText(problem);
    FFilters[at]->setAccessibleDescription(problem);
    if (!problem.isEmpty()) {
        Announce(this, problem);
        return;
    }
    FApplied[at] = reading;
    FAppliedText[at] = text;
    Recompute();
    TellTime();
}

void TLongExposureWindow::Recompute() {
    const TExposureSetting setting = Source()->Setting();
    FHaveExposure = setting.Valid();
    if (!FHaveExposure) {
        for (QLabel* l : {FSetting, FStops, FTime, FMetered, FCamera}) l->clear();
        FTimerButton->setEnabled(Counting());
        ShowCounted();
        return;
    }
    TNdStack stack;
    for (const TNdReading& r : FApplied)
        if (r.Problem == TNdProblem::npNone) stack.Add(r.Filter);
    const TEvItem& shutter = TvTable[std::size_t(setting.Tv)];
    const int exponent = qRound(FExponent->value() * 100);
    FExposure = LongExposure(static_cast<std::uint64_t>(shutter.Value), stack, exponent);
    //: %1 the shutter speed chosen in the main window: 1/500
    FSetting->setText(tr("Without filters: %1").arg(QString::fromStdString(TvListText(shutter))));
    //: how much light the filters hold back: 9.97 stops
    FStops->setText(tr("%1 stops").arg(QString::fromStdString(FormatFixed(stack.Stops(), 2, DecimalSeparator()))));
    FTime->setText(TimeWords(ShownTime(FExposure.Corrected)));
    //: %1 the time metered with the filters, %2 the time corrected for the film's reciprocity
    FMetered->setText(exponent == 100 ? QString()
                                      : tr("Metered %1, for the film %2")
                                            .arg(TimeWords(ShownTime(FExposure.Metered)), FTime->text()));
    FCamera->setText(FExposure.Bulb ? tr("use Bulb") : tr("set on the camera"));
    FTimerButton->setEnabled(Counting() || FExposure.Timeable);
    ShowCounted();
}

QString TLongExposureWindow::TimeText() const { return FTime->text(); }

void TLongExposureWindow::TellTime() {
    if (!FHaveExposure) return;
    QString said = FTime->text() + QStringLiteral(", ") + FCamera->text();
    if (!FCounted->text().isEmpty() && Counting()) said += QStringLiteral(", ") + FCounted->text();
    Announce(this, said);
}

void TLongExposureWindow::FollowSetting() {
    Recompute();
    // Where the user changes the setting, the main window says the result;
    // here only while this window has the focus.
    if (isActiveWindow()) TellTime();
}

QString TLongExposureWindow::FilterNames() const {
    QStringList names;
    for (std::size_t i = 0; i < FApplied.size(); ++i)
        if (FApplied[i].Problem == TNdProblem::npNone) names << FAppliedText[i].trimmed();
    return names.isEmpty() ? tr("no filter") : names.join(QStringLiteral(" + "));
}

QString TLongExposureWindow::ExposureOf() const {
    //: which exposure: %1 the shutter speed without filters, %2 the filters
    return tr("%1 with %2")
        .arg(QString::fromStdString(TvListText(TvTable[std::size_t(Source()->Setting().Tv)])), FilterNames());
}

void TLongExposureWindow::ShowCounted() {
    if (!Counting()) return;
    const bool shown = FHaveExposure && FTime->text() == FCountingText && ExposureOf() == FCountingOf;
    //: what is counted, where the window shows another exposure: %1 the time counted (8.0 s), %2 which
    //: exposure (1/1 with ND8)
    FCounted->setText(shown ? QString() : tr("counting %1 at %2").arg(FCountingText, FCountingOf));
}

QString TLongExposureWindow::TimeLeftText(std::chrono::nanoseconds now) const {
    return tr("%1 left").arg(TimeWords(ShownSeconds(FCountdown.RemainingSeconds(now))));
}

void TLongExposureWindow::StartTimer() {
    if (Counting() || !FHaveExposure || !FExposure.Timeable) return;
    FCountingText = FTime->text();
    FCountingOf = ExposureOf();
    FCountdown.Start(Now(), Nanoseconds(FExposure.Corrected));
    FTimerButton->setText(tr("S&top"));
    FTimerButton->setEnabled(true);
    FCounted->clear();
    //: why the machine is kept from sleeping, as the desktop may show it: %1 the time counted
    FSleepInhibitor->Inhibit(QStringLiteral("Lumeno"), tr("Counting a %1 exposure").arg(FCountingText));
    Announce(this, tr("Timer started: %1").arg(FCountingText));
    Tick();
}

void TLongExposureWindow::StopTimer() {
    FTicker->stop();
    if (!Counting()) return;
    FCountdown.Stop();
    FSleepInhibitor->Release();
    FTimerButton->setText(tr("&Start"));
    FTimerButton->setEnabled(FHaveExposure && FExposure.Timeable);
    FTimeLeft->clear();
    FCounted->clear();
}

void TLongExposureWindow::Tick() {
    if (!Counting()) return;
    // The clock counts the time the machine slept: after a sleep the first
    // tick shows what is really left, or ends the count.
    const std::chrono::nanoseconds now = Now();
    if (!FCountdown.Finished(now)) {
        FTimeLeft->setText(TimeLeftText(now));
        // Wakes when the shown seconds change, and not before.
        const auto next = FCountdown.NextChange(now);
        FTicker->start(int((next + std::chrono::milliseconds(1) - std::chrono::nanoseconds(1)) /
                           std::chrono::milliseconds(1)));
        return;
    }
    StopTimer();
    const QString summary = tr("Exposure finished");
    //: the notification's text: %1 the time counted, %2 which exposure
    const QString what = tr("%1 at %2").arg(FCountingText, FCountingOf);
    FTimeLeft->setText(summary);
    FCounted->setText(what);
    SendDesktopNotification(
        {QStringLiteral("Lumeno"), QStringLiteral(LUMENO_APP_ID), summary, what, QStringLiteral("complete")});
    //: %1 the time counted (2.0 s), %2 which exposure (1/500 with ND1000)
    Announce(this, tr("Exposure finished: %1, %2").arg(FCountingText, FCountingOf));
    // A question asked on closing while it counted has nothing left to ask;
    // the window stays, showing the end.
    if (FCloseQuestion) FCloseQuestion->reject();
    emit Finished();
}

void TLongExposureWindow::TellTimeLeft() {
    if (!Counting()) {
        TellTime();
        return;
    }
    QString said = TimeLeftText(Now());
    if (!FCounted->text().isEmpty()) said += QStringLiteral(", ") + FCounted->text();
    Announce(this, said);
}

bool TLongExposureWindow::MayClose() {
    if (!Counting()) return true;
    QMessageBox question(QMessageBox::Question, windowTitle(), tr("The timer is still counting. Stop it?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    FCloseQuestion = &question;
    question.exec();
    // No, or no answer before the count ended.
    if (question.clickedButton() != question.button(QMessageBox::Yes)) return false;
    StopTimer();
    return true;
}

void TLongExposureWindow::showEvent(QShowEvent* e) {
    TCompanionWindow::showEvent(e);
    // The keyboard starts in the first filter, ready to be typed over.
    if (!e->spontaneous()) {
        FFilters[0]->setFocus(Qt::ActiveWindowFocusReason);
        FFilters[0]->lineEdit()->selectAll();
    }
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_LongExposure.cpp"
