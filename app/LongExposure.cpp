// SPDX-License-Identifier: MIT
#include "app/LongExposure.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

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

QString Decimal(std::uint64_t tenths) {
    return QString::number(tenths / 10) + QString::fromStdString(DecimalSeparator()) + QString::number(tenths % 10);
}

// A time as the window shows it: "1/63", "2.0 s", "16 s", "3 min 20 s",
// "1 h 6 min 40 s" (in Japanese 2.0秒, 3分20秒, 1時間6分40秒).
QString TimeWords(const TShownTime& t) {
    const auto s = [](std::uint64_t n) { return QString::number(n); };
    switch (t.Form) {
        case TShownTime::tfFraction: return QStringLiteral("1/") + s(t.Units);
        case TShownTime::tfTenths:
            //: a time in seconds: 2.0 s, 16 s
            return TLongExposureWindow::tr("%1 s").arg(Decimal(t.Units));
        case TShownTime::tfSeconds: return TLongExposureWindow::tr("%1 s").arg(s(t.Units));
        case TShownTime::tfMinutes:
            //: minutes and seconds: 3 min 20 s
            return TLongExposureWindow::tr("%1 min %2 s").arg(s(t.Units / 60), s(t.Units % 60));
        case TShownTime::tfHours:
            //: hours, minutes and seconds: 1 h 6 min 40 s
            return TLongExposureWindow::tr("%1 h %2 min %3 s")
                .arg(s(t.Units / 3600), s(t.Units / 60 % 60), s(t.Units % 60));
    }
    return {};
}

// A speed as cameras mark it: "1/60", "0.3 s", "2.5 s", "30 s".
QString SpeedWords(const TCameraSpeed& speed) {
    if (speed.Denominator) return QStringLiteral("1/") + QString::number(speed.Denominator);
    return TLongExposureWindow::tr("%1 s").arg(speed.Tenths % 10 ? Decimal(speed.Tenths)
                                                                  : QString::number(speed.Tenths / 10));
}

// What to do on the camera: "set 1/60 on the camera", "15 s on the camera
// is 0.2 stop short; or use Bulb", "use Bulb".
QString CameraWords(const TCameraAdvice& advice) {
    switch (advice.Kind) {
        case TCameraAdvice::ckSet:
            //: %1 a speed marked on cameras: 1/60, 30 s
            return TLongExposureWindow::tr("set %1 on the camera").arg(SpeedWords(advice.Speed));
        case TCameraAdvice::ckNearest: {
            //: %1 the nearest speed marked on cameras, shorter than the time; %2 by how many stops: 0.2
            QString line = TLongExposureWindow::tr("%1 on the camera is %2 stop short");
            //: %1 the nearest speed marked on cameras, longer than the time; %2 by how many stops: 0.2
            if (!advice.SpeedShort) line = TLongExposureWindow::tr("%1 on the camera is %2 stop long");
            line = line.arg(SpeedWords(advice.Speed),
                            QString::fromStdString(FormatFixed(advice.StopsOff, 1, DecimalSeparator())));
            //: %1 what the nearest speed on the camera gives: 15 s on the camera is 0.2 stop short
            return advice.OrBulb ? TLongExposureWindow::tr("%1; or use Bulb").arg(line) : line;
        }
        case TCameraAdvice::ckBulb: break;
    }
    return TLongExposureWindow::tr("use Bulb");
}

QString LongerThanADay() { return TLongExposureWindow::tr("longer than a day"); }

// The count: "3 min 20 s left".
QString TimeLeftWords(const TShownTime& left) { return TLongExposureWindow::tr("%1 left").arg(TimeWords(left)); }

QString ProblemText(const TNdReading& r) {
    const QString n = QString::number(r.BareNumber);
    switch (r.Problem) {
        case TNdProblem::npUnreadable:
            return TLongExposureWindow::tr("Not a filter marking: type ND1000, 3.0 or 10 stops");
        case TNdProblem::npBareNumber:
            if (r.BareNumber <= kLargestBareDensity)
                //: %1 a whole number typed alone, which reads as a factor, stops or a density alike: 3
                return TLongExposureWindow::tr("%1: ND%1, %1 stops or %1.0").arg(n);
            //: %1 a whole number typed alone, which reads as a factor or stops alike: 10
            return TLongExposureWindow::tr("%1: type ND%1 for a factor of %1, or %1 stops").arg(n);
        case TNdProblem::npFactorTooSmall: return TLongExposureWindow::tr("A factor is 2 or more");
        case TNdProblem::npDensityOutOfRange: return TLongExposureWindow::tr("A density is from 0.1 to 6.0");
        case TNdProblem::npStopsNotSold:
            return TLongExposureWindow::tr("From 1 to 20 stops, whole or in halves or thirds");
        case TNdProblem::npNone:
        case TNdProblem::npEmpty: break;
    }
    return {};
}

QString TimeProblemText(TTimeProblem p) {
    switch (p) {
        case TTimeProblem::tpUnreadable: return TLongExposureWindow::tr("Not a time: type 4 s, 1/3 or 2.5");
        case TTimeProblem::tpOutOfRange:
            return TLongExposureWindow::tr("The time without filters is from 1/8000 to 30 s");
        case TTimeProblem::tpNone:
        case TTimeProblem::tpEmpty: break;
    }
    return {};
}

QString TooDenseText() { return TLongExposureWindow::tr("More than %1 stops in all").arg(kMostNdStops); }

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A time or a formula kept on one line where its line wraps: "8 h 0 min 0 s",
// 8時間0分0秒. Its spaces do not break, nor, by word joiners, the places
// where a Japanese line could.
QString NoBreak(const QString& words) {
    QString kept;
    for (const QChar c : words) {
        if (!kept.isEmpty() && (c.unicode() > 0xFF || kept.back().unicode() > 0xFF)) kept += QChar(0x2060);
        kept += c == QLatin1Char(' ') ? QChar(0xA0) : c;
    }
    return kept;
}

// Such a line as it is spoken: plain spaces, and no word joiners.
QString Spoken(QString line) { return line.replace(QChar(0xA0), QLatin1Char(' ')).remove(QChar(0x2060)); }

// The list's choices that are no film of its own.
QString DigitalId() { return Text(DigitalFilm().Id); }
QString OtherId() { return Text(OtherFilm(kLeastExponentHundredths).Id); }

// An exponent as data sheets write it: 1.31.
QString ExponentWords(int hundredths) {
    return QString::number(hundredths / 100) + QString::fromStdString(DecimalSeparator()) +
           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString ExponentProblemText(TExponentProblem p) {
    switch (p) {
        case TExponentProblem::epEmpty: return TLongExposureWindow::tr("Type the film's exponent p, such as 1.31");
        case TExponentProblem::epUnreadable:
            return TLongExposureWindow::tr("Not an exponent: type it as 1.31 or 1,31");
        case TExponentProblem::epOutOfRange:
            //: the range of a film's exponent: %1 1.00, %2 1.60
            return TLongExposureWindow::tr("An exponent is from %1 to %2")
                .arg(ExponentWords(kLeastExponentHundredths), ExponentWords(kMostExponentHundredths));
        case TExponentProblem::epTooPrecise:
            return TLongExposureWindow::tr("An exponent has two decimals at most, such as 1.31");
        case TExponentProblem::epNone: break;
    }
    return {};
}

// Where a film's figures come from: "Ilford, reciprocity failure
// compensation: p = 1.31", "Kodak F-4017, reciprocity table: 1 s to
// 100 s"; nothing for digital or another film.
QString SourceWords(const TFilm& film) {
    if (film.Maker.empty()) return {};
    if (film.Model == TReciprocityModel::rmTable) {
        // The first point is the longest time that needs no correction;
        // the maker's table starts at the next.
        const TFraction& first = film.Points.at(1).Metered;
        const auto seconds = [](std::uint64_t n) { return NoBreak(TLongExposureWindow::tr("%1 s").arg(n)); };
        //: a table of metered times and times to give: %1 the maker, %2 its data sheet, %3 and %4 the first and
        //: the last metered time of the table: 1 s, 100 s
        return TLongExposureWindow::tr("%1 %2, reciprocity table: %3 to %4")
            .arg(Text(film.Maker), Text(film.DataSheet), seconds(std::uint64_t(first.Num / first.Den)),
                 seconds(film.LastPublishedSeconds().value_or(0)));
    }
    const QString formula = NoBreak(QStringLiteral("p = ") + ExponentWords(film.ExponentHundredths));
    //: an exponent p for metered times t above a second, t^p: %1 the maker, %2 p = 1.31
    return TLongExposureWindow::tr("%1, reciprocity failure compensation: %2").arg(Text(film.Maker), formula);
}

// A film by its name, another by its exponent.
QString FilmWords(const TFilm& film) {
    //: a film not in the list, by its exponent: %1 1.31
    return film.Maker.empty() ? TLongExposureWindow::tr("film with p = %1").arg(ExponentWords(film.ExponentHundredths))
                              : Text(film.Name);
}

// Which exposure: "1/500 with ND1000".
QString WithFiltersOf(const QString& metered, const QString& filters) {
    //: which exposure: %1 the metered time without filters, %2 the filters
    return TLongExposureWindow::tr("%1 with %2").arg(metered, filters);
}

// Which exposure on film: "1/1 with ND8 on Ilford HP5 Plus".
QString OnFilmWords(const QString& exposure, const TFilm& film) {
    //: which exposure on film: %1 the metered time and the filters (1/1 with ND8), %2 the film
    return TLongExposureWindow::tr("%1 on %2").arg(exposure, FilmWords(film));
}

// What a count is of: "2.5 s at 1/500 with ND1250".
QString CountedWords(const QString& time, const QString& exposure) {
    //: the notification's text, and the window's at the count's end: %1 the time counted, %2 which exposure
    return TLongExposureWindow::tr("%1 at %2").arg(time, exposure);
}

// What is counted, while the window shows another exposure.
QString CountingWords(const QString& time, const QString& exposure) {
    //: what is counted, where the window shows another exposure: %1 the time counted (8.0 s), %2 which
    //: exposure (1/1 with ND8, or 1/1 with ND8 on Ilford HP5 Plus)
    return TLongExposureWindow::tr("counting %1 at %2").arg(time, exposure);
}

// What the film needs besides its time: "develop 20 % less", "beyond the
// maker's data (100 s)", or both.
QString FilmNoteWords(const TFilm& film, const TFilmCorrection& correction) {
    QString develop, beyond;
    if (correction.DevelopLessPercent)
        //: a shorter development of the film, in percent: develop 20 % less
        develop = TLongExposureWindow::tr("develop %1 % less").arg(correction.DevelopLessPercent);
    if (correction.BeyondData)
        //: the time is read past the maker's published times, which end at %1 seconds: 100
        beyond = TLongExposureWindow::tr("beyond the maker's data (%1 s)")
                     .arg(film.LastPublishedSeconds().value_or(0));
    if (develop.isEmpty() || beyond.isEmpty()) return develop + beyond;
    //: two notes on the film: develop 30 % less; beyond the maker's data (100 s)
    return TLongExposureWindow::tr("%1; %2").arg(develop, beyond);
}

// Every refusal the window may show, for the room it needs.
QStringList RefusalTexts() {
    QStringList texts{TooDenseText(), TimeProblemText(TTimeProblem::tpUnreadable),
                      TimeProblemText(TTimeProblem::tpOutOfRange)};
    for (const TExponentProblem p : {TExponentProblem::epEmpty, TExponentProblem::epUnreadable,
                                     TExponentProblem::epOutOfRange, TExponentProblem::epTooPrecise})
        texts << ExponentProblemText(p);
    for (const TNdProblem p : {TNdProblem::npUnreadable, TNdProblem::npFactorTooSmall,
                               TNdProblem::npDensityOutOfRange, TNdProblem::npStopsNotSold})
        texts << ProblemText({p, {}, 0});
    for (std::uint64_t n = 2; n <= kLargestBareNumber; ++n) texts << ProblemText({TNdProblem::npBareNumber, {}, n});
    return texts;
}

// Every camera line the window may show.
QStringList CameraTexts() {
    QStringList texts{CameraWords({})};
    for (const TCameraSpeed& speed : kCameraSpeeds) {
        TCameraAdvice a;
        a.Speed = speed;
        a.Kind = TCameraAdvice::ckSet;
        texts << CameraWords(a);
        a.Kind = TCameraAdvice::ckNearest;
        a.StopsOff = 0.2L;
        for (const bool isShort : {false, true})
            for (const bool orBulb : {false, true}) {
                a.SpeedShort = isShort;
                a.OrBulb = orBulb;
                texts << CameraWords(a);
            }
    }
    return texts;
}

// The longest times the window shows as figures, and the words past them.
QStringList LongTimeTexts() {
    return {TimeWords(ShownSeconds(kLongestTimerSeconds - 1)), TimeWords(ShownSeconds(3599)),
            TimeWords({TShownTime::tfTenths, 99}), LongerThanADay()};
}

// The time with the filters, as the film's line names it.
QString WithFiltersWords(const TExactNumber& withFilters) {
    return Compare(withFilters, kLongestTimerSeconds, 1) <= 0 ? TimeWords(ShownTime(withFilters)) : LongerThanADay();
}

// The film's line: both times.
QString FilmTimesWords(const QString& withFilters, const QString& corrected) {
    //: %1 the time metered with the filters, %2 the time corrected for the film's reciprocity
    return TLongExposureWindow::tr("Metered %1, for the film %2").arg(NoBreak(withFilters), NoBreak(corrected));
}

// The height a word-wrapped label needs at its width for the longest of
// the texts, measured without setting them: each text set would reach a
// screen reader.
int HeightForLongest(const QLabel* label, const QStringList& texts) {
    const QMargins margins = label->contentsMargins();
    const int inner = label->width() - margins.left() - margins.right() - 2 * label->margin();
    int height = 0;
    for (const QString& text : texts)
        height = std::max(height, label->fontMetrics()
                                      .boundingRect(QRect(0, 0, inner, QWIDGETSIZE_MAX),
                                                    int(label->alignment()) | Qt::TextWordWrap, text)
                                      .height());
    return height + margins.top() + margins.bottom() + 2 * label->margin();
}

// A label's text as it is spoken: without its mnemonic, "Filter 1:" for
// "Filter &1:", "フィルター 1：" for "フィルター &1：". Qt 6.8 passes the
// ampersand on to assistive technology with the label's text.
QString SpokenLabel(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)"));
    text.remove(bracketed);
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic);
}

}  // namespace

TLongExposureWindow::TLongExposureWindow(TForm* owner, TExposureSource* source)
    : TCompanionWindow(owner, source), FClockGetTime(::clock_gettime), FSleepInhibitor(new TSleepInhibitor(this)) {
    setObjectName(QStringLiteral("longExposure"));
    setWindowTitle(tr("Long exposure"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Made in the order of the Tab key: the metered time, the filters, the
    // film, the timer.
    const auto labelled = [this, grid](const QString& text, QWidget* control, int row) {
        auto* label = new QLabel(text, this);
        label->setBuddy(control);
        label->setAccessibleName(SpokenLabel(text));
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        return label;
    };
    FMeteredField = new QLineEdit(this);
    FMeteredField->setObjectName(QStringLiteral("metered"));
    FMeteredField->setAccessibleName(tr("Without filters"));
    FMeteredField->setToolTip(tr("The time metered without filters, up to 30 s (4 s, 1/3, 2.5); left empty, the main "
                                 "window's shutter speed"));
    connect(FMeteredField, &QLineEdit::editingFinished, this, &TLongExposureWindow::FieldsEdited);
    labelled(tr("&Without filters:"), FMeteredField, 0);
    FFollowing = new QLabel(this);
    FFollowing->setObjectName(QStringLiteral("following"));
    FFollowing->setWordWrap(true);
    grid->addWidget(FFollowing, 1, 0, 1, 2);
    const QString filterLabels[kFilterCount] = {tr("Filter &1:"), tr("Filter &2:"), tr("Filter &3:")};
    for (int i = 0; i < kFilterCount; ++i) {
        auto* field = new QComboBox(this);
        field->setObjectName(QStringLiteral("filter%1").arg(i + 1));
        // Filled before it is editable, and with no item chosen (a combo
        // box with a placeholder chooses none by itself), so that making it
        // changes no text: a screen reader would hear each change.
        field->setPlaceholderText(tr("Filter %1").arg(i + 1));
        for (const char* f : kCommonFilters) field->addItem(QString::fromLatin1(f));
        field->setEditable(true);
        field->setInsertPolicy(QComboBox::NoInsert);
        // What is typed is what is used: nothing completes it.
        field->setCompleter(nullptr);
        if (i == 0) field->setEditText(QStringLiteral("ND1000"));
        field->setAccessibleName(tr("Filter %1").arg(i + 1));
        field->setToolTip(tr("A factor (ND1000, 1000x), a density (3.0) or stops (10 stops)"));
        labelled(filterLabels[i], field, 2 + i);
        FRows[std::size_t(i)].Field = field;
        // Enter, leaving the field, or a filter picked from the list.
        connect(field->lineEdit(), &QLineEdit::editingFinished, this, &TLongExposureWindow::FieldsEdited);
        connect(field, &QComboBox::textActivated, this, &TLongExposureWindow::FieldsEdited);
    }
    FStops = new QLabel(this);
    FStops->setObjectName(QStringLiteral("stops"));
    grid->addWidget(FStops, 5, 1);
    // The film: digital, the films of the list, or another by its exponent.
    FFilmList = new QComboBox(this);
    FFilmList->setObjectName(QStringLiteral("film"));
    FFilmList->addItem(tr("Digital (no correction)"), DigitalId());
    for (const TFilm& film : Films()) FFilmList->addItem(Text(film.Name), Text(film.Id));
    FFilmList->addItem(tr("Other (exponent)"), OtherId());
    FFilmList->setAccessibleName(tr("Film"));
    FFilmList->setToolTip(tr("The film in the camera: its maker's reciprocity data lengthens long times"));
    labelled(tr("&Film:"), FFilmList, 6);
    // Under the list, where the film's figures come from; for another film,
    // in that place, its exponent.
    FFilmSource = new QLabel(this);
    FFilmSource->setObjectName(QStringLiteral("filmSource"));
    FFilmSource->setWordWrap(true);
    grid->addWidget(FFilmSource, 7, 0, 1, 2);
    FExponentField = new QLineEdit(this);
    FExponentField->setObjectName(QStringLiteral("exponent"));
    FExponentField->setAccessibleName(tr("Exponent p"));
    FExponentField->setToolTip(tr("The exponent p of another film, from its data sheet: 1.00 to 1.60 (1.31 or 1,31)"));
    // Wide enough for 1.31 and a digit more.
    QStyleOptionFrame frame;
    frame.initFrom(FExponentField);
    const QFontMetrics metrics = FExponentField->fontMetrics();
    FExponentField->setFixedWidth(
        style()
            ->sizeFromContents(QStyle::CT_LineEdit, &frame,
                               QSize(metrics.horizontalAdvance(QStringLiteral("1.000")) + metrics.averageCharWidth(),
                                     metrics.height()),
                               FExponentField)
            .width());
    connect(FExponentField, &QLineEdit::editingFinished, this, &TLongExposureWindow::FieldsEdited);
    FExponentLabel = labelled(tr("&Exponent p:"), FExponentField, 7);
    grid->setAlignment(FExponentField, Qt::AlignLeft);
    // One or the other shows, each keeping its room while hidden.
    for (QWidget* line : {static_cast<QWidget*>(FFilmSource), static_cast<QWidget*>(FExponentLabel),
                          static_cast<QWidget*>(FExponentField)}) {
        QSizePolicy policy = line->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        line->setSizePolicy(policy);
    }
    FExponentLabel->hide();
    FExponentField->hide();
    connect(FFilmList, &QComboBox::currentIndexChanged, this, [this] {
        const bool other = FFilmList->currentData().toString() == OtherId();
        FFilmSource->setVisible(!other);
        FExponentLabel->setVisible(other);
        FExponentField->setVisible(other);
        if (ReadFields()) {
            Recompute();
            // Said with the film's name: a screen reader may read no closed
            // list's new value.
            TellTime(FFilmList->currentText());
        }
    });

    // The result: the time, large, the camera's line and the film's lines;
    // or, in their place, why there is none.
    FResult = new QStackedWidget(this);
    auto* timePage = new QWidget(FResult);
    auto* timeLines = new QVBoxLayout(timePage);
    timeLines->setContentsMargins(0, 0, 0, 0);
    FTime = new QLabel(timePage);
    FTime->setObjectName(QStringLiteral("time"));
    QFont large = FTime->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    FTime->setFont(large);
    FTime->setAlignment(Qt::AlignCenter);
    FTime->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FFilmTimes = new QLabel(timePage);
    FFilmTimes->setObjectName(QStringLiteral("filmTimes"));
    FFilmNote = new QLabel(timePage);
    FFilmNote->setObjectName(QStringLiteral("filmNote"));
    FCamera = new QLabel(timePage);
    FCamera->setObjectName(QStringLiteral("camera"));
    for (QLabel* line : {FCamera, FFilmTimes, FFilmNote}) {
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        line->setWordWrap(true);
    }
    for (QLabel* line : {FTime, FCamera, FFilmTimes, FFilmNote}) timeLines->addWidget(line);
    auto* refusalPage = new QWidget(FResult);
    auto* refusalLine = new QHBoxLayout(refusalPage);
    refusalLine->setContentsMargins(0, 0, 0, 0);
    FWarningIcon = new QLabel(refusalPage);
    FWarningIcon->setObjectName(QStringLiteral("warningIcon"));
    FWarningIcon->setAlignment(Qt::AlignTop);
    FRefusal = new QLabel(refusalPage);
    FRefusal->setObjectName(QStringLiteral("refusal"));
    FRefusal->setWordWrap(true);
    FRefusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    refusalLine->addWidget(FWarningIcon);
    refusalLine->addWidget(FRefusal, 1);
    FResult->addWidget(timePage);
    FResult->addWidget(refusalPage);
    grid->addWidget(FResult, 8, 0, 1, 2);
    PaintWarningIcon();

    FTimerButton = new QPushButton(this);
    FTimerButton->setObjectName(QStringLiteral("timer"));
    FTimerButton->setText(tr("&Start"));
    // Enter applies a marking; it starts nothing.
    FTimerButton->setAutoDefault(false);
    FTimerButton->setDefault(false);
    FTimerButton->installEventFilter(this);
    connect(FTimerButton, &QPushButton::clicked, this, [this] { Counting() ? StopTimer() : StartTimer(); });
    grid->addWidget(FTimerButton, 9, 0);
    // Under Start the count, as large as the time to give and in the same
    // words, and under it what is counted. Each keeps its room while empty:
    // the window keeps its size as a count starts and ends.
    FTimeLeft = new QLabel(this);
    FTimeLeft->setObjectName(QStringLiteral("timeLeft"));
    FTimeLeft->setFont(large);
    FTimeLeft->setAlignment(Qt::AlignCenter);
    grid->addWidget(FTimeLeft, 10, 0, 1, 2);
    FCounted = new QLabel(this);
    FCounted->setObjectName(QStringLiteral("counted"));
    FCounted->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FCounted->setWordWrap(true);
    grid->addWidget(FCounted, 11, 0, 1, 2);
    FTicker = new QTimer(this);
    FTicker->setObjectName(QStringLiteral("ticker"));
    FTicker->setSingleShot(true);
    FTicker->setTimerType(Qt::PreciseTimer);
    connect(FTicker, &QTimer::timeout, this, &TLongExposureWindow::Tick);
    connect(new QShortcut(kTimeLeftKey, this), &QShortcut::activated, this, &TLongExposureWindow::TellTimeLeft);
    FixSizes();
    ReadFields();
}

TLongExposureWindow::~TLongExposureWindow() {
    // A field that has the focus finishes its editing as the window goes:
    // nothing is left here to apply it to.
    FMeteredField->disconnect(this);
    FExponentField->disconnect(this);
    FFilmList->disconnect(this);
    for (const TFilterRow& row : FRows) {
        row.Field->disconnect(this);
        row.Field->lineEdit()->disconnect(this);
    }
}

void TLongExposureWindow::FixSizes() {
    // As wide as the controls above, or as the longest time or count in
    // their large font, whichever is wider.
    const QMargins margins = layout()->contentsMargins();
    int width = layout()->sizeHint().width() - margins.left() - margins.right();
    QStringList timesLeft{tr("Exposure finished")};
    for (const std::uint64_t seconds : {kLongestTimerSeconds, kLongestTimerSeconds - 1, std::uint64_t(3599)})
        timesLeft << TimeLeftWords(ShownSeconds(seconds));
    for (const QString& time : LongTimeTexts() + timesLeft)
        width = std::max(width, FTime->fontMetrics().horizontalAdvance(time) + FTime->fontMetrics().averageCharWidth());
    FTime->setFixedSize(width, FTime->fontMetrics().height());
    FTimeLeft->setFixedSize(width, FTimeLeft->fontMetrics().height());
    const QStringList times = LongTimeTexts();
    QStringList filmTimes, filmNotes, sources;
    for (const QString& metered : times)
        for (const QString& corrected : times) filmTimes << FilmTimesWords(metered, corrected);
    for (const TFilm& film : Films()) {
        sources << SourceWords(film);
        for (const TReciprocityPoint& point : film.Points)
            for (const bool beyond : {false, true})
                filmNotes << FilmNoteWords(film, {TFilmTime(), point.DevelopLessPercent, beyond});
    }
    FFilmTimes->setFixedWidth(width);
    FFilmTimes->setFixedHeight(HeightForLongest(FFilmTimes, filmTimes));
    FFilmNote->setFixedWidth(width);
    FFilmNote->setFixedHeight(HeightForLongest(FFilmNote, filmNotes));
    FFilmSource->setFixedWidth(width);
    FFilmSource->setFixedHeight(HeightForLongest(FFilmSource, sources));
    FCamera->setFixedWidth(width);
    FCamera->setFixedHeight(HeightForLongest(FCamera, CameraTexts()));
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    FWarningIcon->setFixedSize(icon, icon);
    const int spacing = FRefusal->parentWidget()->layout()->spacing();
    FRefusal->setFixedWidth(width - icon - std::max(spacing, 0));
    const int refusal = std::max(icon, HeightForLongest(FRefusal, RefusalTexts()));
    FRefusal->setFixedHeight(refusal);
    FResult->setFixedSize(width, std::max(FResult->widget(0)->layout()->sizeHint().height(), refusal));
    FFollowing->setFixedWidth(width);
    FFollowing->setFixedHeight(HeightForLongest(FFollowing, {tr("Follows the main window's shutter speed"),
                                                             tr("No longer follows the main window: empty the "
                                                                "field to follow it again")}));
    FStops->setFixedHeight(FStops->fontMetrics().height());
    // What is counted: room for a long count through three filters marked
    // in stops, on each film; a longer text still shows whole.
    const QString exposure = WithFiltersOf(QStringLiteral("1/8000"), QStringList(3, QStringLiteral("6 2/3 stops"))
                                                                         .join(QStringLiteral(" + ")));
    std::vector<TFilm> films = Films();
    films.push_back(OtherFilm(kMostExponentHundredths));
    QStringList counted;
    for (const TFilm& film : films) {
        const QString of = OnFilmWords(exposure, film);
        counted << CountingWords(times.first(), of) << CountedWords(times.first(), of);
    }
    FCounted->setFixedWidth(width);
    FCounted->setMinimumHeight(HeightForLongest(FCounted, counted));
}

void TLongExposureWindow::PaintWarningIcon() {
    // The style's warning sign in the window's text colour: its dark lines
    // take the colour, its light fill goes, so it reads on any background.
    const int size = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    const qreal ratio = devicePixelRatioF();
    QImage image = style()
                       ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                       .pixmap(QSize(size, size), ratio)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    const QColor text = palette().color(QPalette::WindowText);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int darkness = 255 - qGray(p);
            line[x] = qRgba(text.red(), text.green(), text.blue(), qAlpha(p) * darkness / 255);
        }
    }
    QPixmap icon = QPixmap::fromImage(image);
    icon.setDevicePixelRatio(ratio);
    FWarningIcon->setPixmap(icon);
}

void TLongExposureWindow::changeEvent(QEvent* e) {
    TCompanionWindow::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) PaintWarningIcon();
}

bool TLongExposureWindow::eventFilter(QObject* watched, QEvent* event) {
    // Start says why it is disabled, whoever disables it.
    if (watched == FTimerButton && event->type() == QEvent::EnabledChange) DescribeTimerButton();
    return TCompanionWindow::eventFilter(watched, event);
}

void TLongExposureWindow::DescribeTimerButton() {
    const QString why = FTimerButton->isEnabled() || FWhyNoTimer.isEmpty()
                            ? tr("Counts the exposure down; Ctrl+R says the time left")
                            : FWhyNoTimer;
    FTimerButton->setAccessibleDescription(why);
    FTimerButton->setToolTip(why);
}

void TLongExposureWindow::FieldsEdited() {
    if (ReadFields()) {
        Recompute();
        TellTime();
    }
}

bool TLongExposureWindow::ReadFields() {
    bool changed = false;
    // Full-width digits and letters, as a Japanese input method gives them,
    // read as their plain forms.
    const auto read = [&changed](const QString& shown, QString& text) {
        const QString folded = shown.normalized(QString::NormalizationForm_KC);
        changed = changed || folded != text;
        text = folded;
        return folded.toStdString();
    };
    FMeteredReading = ReadMeteredTime(read(FMeteredField->text(), FMeteredText));
    for (TFilterRow& row : FRows) row.Reading = ReadNdMarking(read(row.Field->currentText(), row.Text));
    FExponentReading = ReadExponent(read(FExponentField->text(), FExponentText));
    const QString film = FFilmList->currentData().toString();
    changed = changed || film != FFilmId;
    FFilmId = film;
    return changed;
}

void TLongExposureWindow::Recompute() {
    const TExposureSetting setting = Source()->Setting();
    const bool typed = FMeteredReading.Problem != TTimeProblem::tpEmpty;
    // The reason there is no time: the first field refused, or a stack
    // past the limit.
    QString refusal = TimeProblemText(FMeteredReading.Problem);
    FMeteredField->setAccessibleDescription(refusal);
    TNdStack stack;
    for (const TFilterRow& row : FRows) {
        const QString problem = ProblemText(row.Reading);
        row.Field->setAccessibleDescription(problem);
        if (refusal.isEmpty()) refusal = problem;
        if (row.Reading.Problem == TNdProblem::npNone) stack.Add(row.Reading.Filter);
    }
    // Another film's exponent is refused in place, as a marking is.
    const QString exponentProblem = FFilmId == OtherId() ? ExponentProblemText(FExponentReading.Problem) : QString();
    FExponentField->setAccessibleDescription(exponentProblem);
    if (refusal.isEmpty()) refusal = exponentProblem;
    if (refusal.isEmpty() && stack.TooDense()) refusal = TooDenseText();
    const QString mainSpeed =
        setting.Tv >= 0 ? QString::fromStdString(TvListText(TvTable[std::size_t(setting.Tv)])) : QString();
    FMeteredField->setPlaceholderText(mainSpeed);
    FFollowing->setText(typed ? tr("No longer follows the main window: empty the field to follow it again")
                              : tr("Follows the main window's shutter speed"));
    FHaveExposure = refusal.isEmpty() && (typed || setting.Tv >= 0);
    FWhyNoTimer = refusal;
    const TFilm film = ChosenFilm();
    FFilmSource->setText(SourceWords(film));
    // The film chosen, for a screen reader that reads no closed list's
    // value, with where its figures come from.
    QStringList chosen{FFilmList->currentText()};
    if (!FFilmSource->text().isEmpty()) chosen << Spoken(FFilmSource->text());
    if (const QString described = chosen.join(QStringLiteral(", ")); described != FFilmList->accessibleDescription())
        FFilmList->setAccessibleDescription(described);
    QString stops, time, camera, filmTimes, filmNote;
    if (FHaveExposure) {
        const TExactNumber metered = typed ? FMeteredReading.Seconds
                                           : TExactNumber::Ratio(1, std::uint64_t(TvTable[std::size_t(setting.Tv)].Value));
        FExposure = LongExposure(metered, stack, film);
        //: how much light the filters hold back: 9.97 stops
        stops = tr("%1 stops").arg(QString::fromStdString(FormatFixed(stack.Stops(), 2, DecimalSeparator())));
        if (FExposure.Timeable) {
            // The camera's line follows the time as shown.
            const TShownTime shown = ShownTime(FExposure.Film.Corrected);
            time = TimeWords(shown);
            camera = CameraWords(CameraAdvice(shown));
        } else {
            // Past a day no figure is shown, and the timer does not count.
            time = LongerThanADay();
            camera = CameraWords({});
            FWhyNoTimer = time;
        }
        if (film.Model != TReciprocityModel::rmNone) {
            filmTimes = FilmTimesWords(WithFiltersWords(FExposure.WithFilters), time);
            filmNote = FilmNoteWords(film, FExposure.Film);
        }
    } else if (refusal.isEmpty()) {
        FWhyNoTimer = tr("No shutter speed is chosen in the main window");
    }
    FStops->setText(stops);
    FTime->setText(time);
    FCamera->setText(camera);
    FFilmTimes->setText(filmTimes);
    FFilmNote->setText(filmNote);
    FRefusal->setText(refusal);
    FResult->setCurrentIndex(refusal.isEmpty() ? 0 : 1);
    FTimerButton->setEnabled(Counting() || (FHaveExposure && FExposure.Timeable));
    DescribeTimerButton();
    ShowCounted();
}

void TLongExposureWindow::TellTime(const QString& changed) {
    QStringList said;
    if (!changed.isEmpty()) said << changed;
    if (!FRefusal->text().isEmpty()) {
        said << FRefusal->text();
    } else if (FHaveExposure) {
        // The time to give, the film's where one is set, and what it needs.
        said << FTime->text() << FCamera->text();
        if (!FFilmNote->text().isEmpty()) said << FFilmNote->text();
    }
    // And what is counted, where the window shows another exposure.
    if (Counting() && !FCounted->text().isEmpty()) said << FCounted->text();
    if (!said.isEmpty()) Announce(this, said.join(QStringLiteral(", ")));
}

void TLongExposureWindow::FollowSetting() {
    // A choice in the main window's shutter speeds is followed again, in
    // place of a time typed here.
    const int tv = Source()->Setting().Tv;
    if (tv != FFollowedTv) {
        FFollowedTv = tv;
        FMeteredField->clear();
        ReadFields();
    }
    Recompute();
    // Where the user changes the setting, the main window says the result;
    // here only while this window has the focus.
    if (isActiveWindow()) TellTime();
}

QString TLongExposureWindow::MeteredText() const {
    if (FMeteredReading.Problem == TTimeProblem::tpNone) return FMeteredText.trimmed();
    const int tv = Source()->Setting().Tv;
    return tv >= 0 ? QString::fromStdString(TvListText(TvTable[std::size_t(tv)])) : QString();
}

TFilm TLongExposureWindow::ChosenFilm() const {
    if (const TFilm* film = FindFilm(FFilmId.toStdString())) return *film;
    if (FFilmId == OtherId()) return OtherFilm(FExponentReading.Hundredths);
    return DigitalFilm();
}

QString TLongExposureWindow::NotificationBody() const {
    const TFilm film = ChosenFilm();
    if (film.Model == TReciprocityModel::rmNone) return CountedWords(FCountingText, MeteredWithFilters());
    //: the notification's text on film: %1 the film, %2 the time counted, %3 the time metered with the filters,
    //: %4 which exposure
    return tr("%1: %2 (metered %3) at %4")
        .arg(FilmWords(film), FCountingText, WithFiltersWords(FExposure.WithFilters), MeteredWithFilters());
}

QString TLongExposureWindow::FilterNames() const {
    QStringList names;
    for (const TFilterRow& row : FRows)
        if (row.Reading.Problem == TNdProblem::npNone) names << row.Text.trimmed();
    return names.isEmpty() ? tr("no filter") : names.join(QStringLiteral(" + "));
}

QString TLongExposureWindow::MeteredWithFilters() const {
    return WithFiltersOf(MeteredText(), FilterNames());
}

QString TLongExposureWindow::ExposureOf() const {
    const TFilm film = ChosenFilm();
    if (film.Model == TReciprocityModel::rmNone) return MeteredWithFilters();
    return OnFilmWords(MeteredWithFilters(), film);
}

void TLongExposureWindow::ShowCounted() {
    if (!Counting()) return;
    const bool shown = FHaveExposure && FTime->text() == FCountingText && ExposureOf() == FCountingOf;
    FCounted->setText(shown ? QString() : CountingWords(FCountingText, FCountingOf));
}

QString TLongExposureWindow::TimeLeftText(std::chrono::nanoseconds now) const {
    return TimeLeftWords(ShownSeconds(FCountdown.RemainingSeconds(now)));
}

void TLongExposureWindow::StartTimer() {
    if (Counting() || !FHaveExposure || !FExposure.Timeable) return;
    FCountingText = FTime->text();
    FCountingOf = ExposureOf();
    FCountingBody = NotificationBody();
    FCountdown.Start(Now(), Nanoseconds(FExposure.Film.Corrected));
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
    FTimeLeft->setText(summary);
    FCounted->setText(CountedWords(FCountingText, FCountingOf));
    SendDesktopNotification(
        {QStringLiteral("Lumeno"), QStringLiteral(LUMENO_APP_ID), summary, FCountingBody, QStringLiteral("complete")});
    //: %1 the time counted (2.0 s), %2 which exposure (1/500 with ND1000, or 1/1 with ND8 on Ilford HP5 Plus)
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
        FRows[0].Field->setFocus(Qt::ActiveWindowFocusReason);
        FRows[0].Field->lineEdit()->selectAll();
    }
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_LongExposure.cpp"
