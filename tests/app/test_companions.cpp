// SPDX-License-Identifier: MIT
// The companion windows driven through a stand-in of the main window's
// setting: the long exposure and its timer, the equivalents' choice, and
// what both share (placement, closing); headless, in process. The long
// exposure's controls are found by their object names, and markings are
// typed key by key.
#include <gtest/gtest.h>

#include "tests/support/Heard.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "app/Equivalents.h"
#include "app/ExposureSource.h"
#include "app/LongExposure.h"
#include "app/MainMenu.h"
#include "app/Translations.h"
#include "app/untMain.h"
#include "calc/EvTables.h"

namespace {

// Table indices of the settings used here.
constexpr int kTv500 = 27, kTv250 = 23, kAv56 = 14, kAv67 = 16, kAv8 = 17, kIso100 = 36, kIso400 = 28, kIso25600 = 4;

// The table index of a shutter speed, by its list text: "1/1".
int TvIndex(const std::string& text) {
    for (int i = 0; i < int(std::size(TvTable)); ++i)
        if (TvListText(TvTable[std::size_t(i)]) == text) return i;
    return -1;
}

// The setting, held here; every choice is recorded.
class TStandInSource : public TExposureSource {
public:
    TExposureSetting Now{kTv500, kAv56, kIso100};
    std::vector<TExposureSetting> Chosen;
    TExposureSetting Setting() const override { return Now; }
    void Choose(const TExposureSetting& s) override {
        Chosen.push_back(s);
        Set(s);
    }
    void Set(const TExposureSetting& s) {
        Now = s;
        emit SettingChanged();
    }
};

// The long-exposure window's controls, by their object names.
struct TLongExposureControls {
    explicit TLongExposureControls(TLongExposureWindow* w) : Window(w) {}
    template <class T>
    T* Find(const char* name) const {
        T* control = Window->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    QComboBox* Filter(int i) const { return Find<QComboBox>(("filter" + std::to_string(i + 1)).c_str()); }
    QLineEdit* Metered() const { return Find<QLineEdit>("metered"); }
    QComboBox* Film() const { return Find<QComboBox>("film"); }
    QLineEdit* Exponent() const { return Find<QLineEdit>("exponent"); }
    // A label's text as it reads: times and formulas are held on one line
    // by no-break spaces and word joiners.
    QString Text(const char* label) const {
        return Find<QLabel>(label)->text().replace(QChar(0xA0), QLatin1Char(' ')).remove(QChar(0x2060));
    }
    QString Time() const { return Text("time"); }
    QString Camera() const { return Text("camera"); }
    QString Stops() const { return Text("stops"); }
    QString Refusal() const { return Text("refusal"); }
    QString FilmTimes() const { return Text("filmTimes"); }
    QString FilmNote() const { return Text("filmNote"); }
    QString Source() const { return Text("filmSource"); }
    // The count, and what it counts where the window shows another exposure.
    QString TimeLeft() const { return Text("timeLeft"); }
    QString Counted() const { return Text("counted"); }
    QPushButton* Timer() const { return Find<QPushButton>("timer"); }
    QTimer* Ticker() const { return Find<QTimer>("ticker"); }
    TLongExposureWindow* Window;
};

class Companions : public ::testing::Test {
protected:
    void SetUp() override {
        SetEvTables();
        InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
        owner.SetClientWidth(240);
        owner.SetClientHeight(360);
        owner.move(300, 100);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    TLongExposureWindow* OpenLongExposure() {
        auto* w = new TLongExposureWindow(&owner, &source);
        w->SetClockGetTime([this](clockid_t clock, timespec* t) { return GetTime(clock, t); });
        w->Present();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    // Types over what a field holds, key by key, and presses Enter. What a
    // keyboard cannot type (full-width forms, 段) comes as an input method
    // gives it.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else if (text == QString::fromLatin1(text.toLatin1())) {
            QTest::keyClicks(edit, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static void Type(QComboBox* field, const QString& text) { Type(field->lineEdit(), text); }
    TEquivalentsWindow* OpenEquivalents() {
        auto* w = new TEquivalentsWindow(&owner, &source);
        w->Present();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    // The rows of the equivalents as they read.
    static QStringList Rows(const TEquivalentsWindow* w) {
        QStringList rows;
        const TEquivalentsModel* model = w->Model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            rows << cells.join(u' ');
        }
        return rows;
    }
    static int RowOf(const TEquivalentsWindow* w, const QString& row) { return int(Rows(w).indexOf(row)); }
    // A reading typed over what the field holds, and Enter.
    static void Read(TEquivalentsWindow* w, const QString& text) {
        w->LightField()->setFocus();
        w->LightField()->setText(text);
        QTest::keyClick(w->LightField(), Qt::Key_Return);
    }
    // What the window told a screen reader, once it has told it: after the
    // control's own news, from the event loop.
    static QStringList Told(const Heard& heard) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QStringList told;
        for (const HeardEvent& e : heard.Of(QAccessible::ObjectShow))
            if (e.role == QAccessible::Notification) told << e.name;
        return told;
    }
    // Chooses a film from the keyboard, as a user does in a closed list:
    // Home, then Down to it, every film on the way chosen in turn.
    static void Choose(QComboBox* list, const QString& film) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < list->count() && list->currentText() != film; ++i) QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentText(), film);
    }
    // The label of a control, and the name assistive technology reads for
    // it.
    static QLabel* LabelOf(QWidget* control) {
        for (QLabel* l : control->window()->findChildren<QLabel*>())
            if (l->buddy() == control) return l;
        ADD_FAILURE() << "no label for " << control->objectName().toStdString();
        return nullptr;
    }
    static QString LabelName(QWidget* control) {
        QLabel* label = LabelOf(control);
        return label ? label->accessibleName() : QString();
    }
    // Answers the question the window is about to ask.
    void Answer(QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            box->button(button)->click();
        });
    }
    // The kernel's clocks as the test sets them: time passes on both while
    // the machine is awake; the monotonic clock stops while it sleeps, the
    // boot-time clock does not.
    void Pass(std::chrono::nanoseconds d) {
        now += d;
        monotonic += d;
    }
    void Sleep(std::chrono::nanoseconds d) { now += d; }
    int GetTime(clockid_t clock, timespec* t) const {
        std::chrono::nanoseconds at;
        if (clock == CLOCK_BOOTTIME) at = now;
        else if (clock == CLOCK_MONOTONIC) at = monotonic;
        else return -1;
        t->tv_sec = std::chrono::duration_cast<std::chrono::seconds>(at).count();
        t->tv_nsec = (at % std::chrono::seconds(1)).count();
        return 0;
    }
    TForm owner;
    TStandInSource source;
    std::chrono::nanoseconds now = std::chrono::hours(100), monotonic = std::chrono::hours(30);
};

// The window's size once its layout has taken in what it shows.
QSize SettledSize(QWidget* w) {
    w->layout()->activate();
    return w->size();
}

// The lines a word-wrapped label breaks its text into, as it reads.
QStringList Lines(const QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << label->text()
                     .mid(line.textStart(), line.textLength())
                     .replace(QChar(0xA0), QLatin1Char(' '))
                     .remove(QChar(0x2060))
                     .trimmed();
    }
    layout.endLayout();
    return lines;
}

// Whether a line of the label holds the words whole.
bool OnOneLine(const QLabel* label, const QString& words) {
    const QStringList lines = Lines(label);
    return std::any_of(lines.begin(), lines.end(), [&words](const QString& line) { return line.contains(words); });
}

// What the window told a screen reader by its notice.
QStringList Notices(Heard& heard) {
    QStringList out;
    for (const HeardEvent& e : heard.events)
        if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) out << e.name;
    heard.Clear();
    return out;
}

TEST_F(Companions, TheTimeFollowsTheFiltersAndTheSetting) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    // The first field holds ND1000, and has the keyboard.
    EXPECT_EQ(c.Filter(0)->currentText(), "ND1000");
    EXPECT_TRUE(c.Filter(0)->hasFocus());
    EXPECT_EQ(c.Time(), "2.0 s");
    EXPECT_EQ(c.Stops(), "9.97 stops");
    EXPECT_EQ(c.Camera(), "set 2 s on the camera");
    // Its labels are spoken without their mnemonics.
    EXPECT_EQ(LabelName(c.Filter(0)), "Filter 1:");
    EXPECT_EQ(LabelName(c.Film()), "Film:");
    EXPECT_EQ(LabelName(c.Metered()), "Without filters:");
    Type(c.Filter(1), "ND8");
    EXPECT_EQ(c.Time(), "16 s");
    EXPECT_EQ(c.Camera(), "set 15 s on the camera");
    EXPECT_EQ(c.Stops(), "12.97 stops");
    source.Set({kTv250, kAv56, kIso100});
    EXPECT_EQ(c.Time(), "32 s");
    EXPECT_EQ(c.Camera(), "set 30 s on the camera");
    Type(c.Filter(1), "");
    EXPECT_EQ(c.Time(), "4.0 s");
    // A list without a selection: nothing to show, nothing to time.
    source.Set({-1, kAv56, kIso100});
    EXPECT_EQ(c.Time(), "");
    EXPECT_EQ(c.Camera(), "");
    EXPECT_FALSE(c.Timer()->isEnabled());
    EXPECT_EQ(c.Timer()->accessibleDescription(), "No shutter speed is chosen in the main window");
}

// Each marking a photographer types, key by key and Enter, into the second
// field at 1/500 with the first emptied: the field keeps exactly what was
// typed, and the stack is what it shows, or the window says why not.
TEST_F(Companions, WhatIsTypedIsWhatIsUsed) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Filter(0), "");
    const struct {
        QString typed;
        const char* stops;  // or, refused, why
        const char* time;
    } cases[] = {
        // Not completed from the list: ND100 is not ND1000, 1 not 1.2.
        {"ND100", "6.64 stops", "1/5"},
        {"ND10", "3.32 stops", "1/50"},
        {"ND6", "2.58 stops", "1/83"},
        {"1", "A factor is 2 or more", nullptr},
        {"2", "2: ND2, 2 stops or 2.0", nullptr},
        {"ND1000", "9.97 stops", "2.0 s"},
        {"ND 1000", "9.97 stops", "2.0 s"},
        {"nd1000", "9.97 stops", "2.0 s"},
        {"1000", "9.97 stops", "2.0 s"},
        {"1000x", "9.97 stops", "2.0 s"},
        {"x1000", "9.97 stops", "2.0 s"},
        {QStringLiteral("ＮＤ１０００"), "9.97 stops", "2.0 s"},
        {"ND0.9", "2.99 stops", "1/63"},
        {"3.0", "9.97 stops", "2.0 s"},
        {"0.3", "1.00 stops", "1/251"},
        {"10 stops", "10.00 stops", "2.0 s"},
        {"10-stop", "10.00 stops", "2.0 s"},
        {"10 stop", "10.00 stops", "2.0 s"},
        {"10-stops", "10.00 stops", "2.0 s"},
        {QStringLiteral("10段"), "10.00 stops", "2.0 s"},
        {QStringLiteral("１０段"), "10.00 stops", "2.0 s"},
        {"6 2/3 stops", "6.67 stops", "1/5"},
        {"6 1/2 stops", "6.50 stops", "1/6"},
        {"6.5 stops", "6.50 stops", "1/6"},
        {"6.3 stops", "6.33 stops", "1/6"},
        {"6.7 stops", "6.67 stops", "1/5"},
        {"6.4 stops", "From 1 to 20 stops, whole or in halves or thirds", nullptr},
        {"10", "10: type ND10 for a factor of 10, or 10 stops", nullptr},
        {"20", "20: type ND20 for a factor of 20, or 20 stops", nullptr},
        {"6", "6: ND6, 6 stops or 6.0", nullptr},
        {"21", "4.39 stops", "1/24"},
        {"ND", "Not a filter marking: type ND1000, 3.0 or 10 stops", nullptr},
        {"7.0", "A density is from 0.1 to 6.0", nullptr},
        {"", "0.00 stops", "1/500"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        // What was there before counts for nothing.
        Type(c.Filter(1), "ND8");
        ASSERT_EQ(c.Time(), "1/63");
        Type(c.Filter(1), k.typed);
        EXPECT_EQ(c.Filter(1)->currentText(), k.typed);
        if (k.time) {
            EXPECT_EQ(c.Stops(), k.stops);
            EXPECT_EQ(c.Time(), k.time);
            EXPECT_EQ(c.Refusal(), "");
            EXPECT_EQ(c.Filter(1)->accessibleDescription(), "");
            EXPECT_TRUE(c.Timer()->isEnabled());
        } else {
            EXPECT_EQ(c.Refusal(), k.stops);
            EXPECT_EQ(c.Filter(1)->accessibleDescription(), k.stops);
            EXPECT_EQ(c.Time(), "");
            EXPECT_EQ(c.Camera(), "");
            EXPECT_EQ(c.Stops(), "");
            EXPECT_FALSE(c.Timer()->isEnabled());
            EXPECT_EQ(c.Timer()->toolTip(), k.stops);
            EXPECT_EQ(c.Timer()->accessibleDescription(), k.stops);
        }
    }
}

// A pick from a field's list is the way to take a common filter; Down on
// an empty field picks the first.
TEST_F(Companions, AFilterIsPickedFromTheList) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    c.Filter(1)->setFocus();
    QTest::keyClick(c.Filter(1), Qt::Key_Down);
    EXPECT_EQ(c.Filter(1)->currentText(), "ND2");
    EXPECT_EQ(c.Time(), "4.0 s");
    c.Filter(1)->setCurrentIndex(c.Filter(1)->findText("ND32000"));
    emit c.Filter(1)->textActivated("ND32000");
    EXPECT_EQ(c.Time(), "17 h 46 min 40 s");
}

// Every finished edit reads all three fields again: a limit passed once is
// checked anew, and a refused field holds back no earlier value.
TEST_F(Companions, AllThreeFieldsAreReadAtEveryEdit) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    const QSize size = SettledSize(w);
    Type(c.Filter(0), "ND1000");
    Type(c.Filter(1), "20 stops");
    EXPECT_EQ(c.Stops(), "29.97 stops");
    Type(c.Filter(2), "1 stop");
    EXPECT_EQ(c.Refusal(), "More than 30 stops in all");
    EXPECT_EQ(c.Time(), "");
    EXPECT_EQ(c.Camera(), "");
    EXPECT_FALSE(c.Timer()->isEnabled());
    EXPECT_EQ(c.Timer()->toolTip(), "More than 30 stops in all");
    EXPECT_EQ(SettledSize(w), size);
    Type(c.Filter(1), "10 stops");
    EXPECT_EQ(c.Refusal(), "");
    EXPECT_EQ(c.Stops(), "20.97 stops");
    EXPECT_EQ(c.Time(), "1 h 8 min 16 s");
    EXPECT_EQ(c.Camera(), "use Bulb");
    EXPECT_TRUE(c.Timer()->isEnabled());
    EXPECT_EQ(SettledSize(w), size);
    // ND100000 + ND32000 is too much; the first then changed to ND1000.
    Type(c.Filter(1), "");
    Type(c.Filter(2), "");
    Type(c.Filter(0), "ND100000");
    Type(c.Filter(1), "ND32000");
    EXPECT_EQ(c.Refusal(), "More than 30 stops in all");
    Type(c.Filter(0), "ND1000");
    EXPECT_EQ(c.Time(), "17 h 46 min 40 s");
    // A refusal in one field, then an edit in another: still refused.
    Type(c.Filter(2), "10");
    Type(c.Filter(1), "ND8");
    EXPECT_EQ(c.Refusal(), "10: type ND10 for a factor of 10, or 10 stops");
    EXPECT_EQ(c.Time(), "");
    // Leaving a field finishes its editing as Enter does.
    c.Filter(2)->lineEdit()->setFocus();
    QTest::keyClick(c.Filter(2)->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c.Filter(2)->lineEdit(), "10 stops");
    QTest::keyClick(c.Filter(2)->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(c.Time(), "4 h 33 min 4 s");
}

// A refusal and a time are said once each; an edit that changes nothing
// says nothing again.
TEST_F(Companions, EachChangeIsSaidOnce) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Heard heard;
    Type(c.Filter(0), "ND100");
    EXPECT_EQ(Notices(heard), QStringList{"1/5, set 1/5 on the camera"});
    Type(c.Filter(0), "ND100");
    EXPECT_EQ(Notices(heard), QStringList{});
    Type(c.Filter(1), "10");
    EXPECT_EQ(Notices(heard), QStringList{"10: type ND10 for a factor of 10, or 10 stops"});
    Type(c.Filter(1), "ND85");
    EXPECT_EQ(Notices(heard), QStringList{"17 s, 15 s on the camera is 0.2 stop short; or use Bulb"});
    // A film chosen is said with its name, the time it needs, and what its
    // maker says beside; each film passed on the way is said in turn.
    Type(c.Filter(1), "");
    Type(c.Filter(0), "ND500000");
    heard.Clear();
    Choose(c.Film(), "Kodak Tri-X 400");
    const QStringList notices = Notices(heard);
    ASSERT_EQ(notices.size(), 12);
    EXPECT_EQ(notices.front(), "Ilford Pan F Plus, 2 h 42 min 52 s, use Bulb");
    EXPECT_EQ(notices.back(),
              "Kodak Tri-X 400, 8 h 0 min 0 s, use Bulb, develop 30 % less; beyond the maker's data (100 s)");
    // Then once for another film, with why there is no time.
    QTest::keyClick(c.Film(), Qt::Key_End);
    EXPECT_EQ(Notices(heard), QStringList{"Other (exponent), Type the film's exponent p, such as 1.31"});
    Type(c.Exponent(), "1.31");
    EXPECT_EQ(Notices(heard), QStringList{"2 h 21 min 51 s, use Bulb"});
    Type(c.Exponent(), "1.31");
    EXPECT_EQ(Notices(heard), QStringList{});
}

// The speed to set, from the time as shown, so that the two agree.
TEST_F(Companions, TheCameraLineNamesAMarkedSpeed) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    const struct {
        const char* filter;
        const char* time;
        const char* camera;
    } cases[] = {
        {"ND8", "1/63", "set 1/60 on the camera"},
        {"ND8500", "17 s", "15 s on the camera is 0.2 stop short; or use Bulb"},
        {"ND5500", "11 s", "set 10 s on the camera"},
        {"ND3500", "7.0 s", "8 s on the camera is 0.2 stop long; or use Bulb"},
        {"ND15200", "30 s", "set 30 s on the camera"},
        {"ND16800", "34 s", "use Bulb"},
        {"ND150", "0.3 s", "set 0.3 s on the camera"},
        {"ND650", "1.3 s", "set 1.3 s on the camera"},
    };
    for (const auto& k : cases) {
        Type(c.Filter(0), k.filter);
        EXPECT_EQ(c.Time(), k.time) << k.filter;
        EXPECT_EQ(c.Camera(), k.camera) << k.filter;
    }
    Type(c.Metered(), "1/7");
    Type(c.Filter(0), "");
    EXPECT_EQ(c.Camera(), "1/8 on the camera is 0.2 stop short");
}

// A metered time typed in its own field, in place of the main window's.
TEST_F(Companions, AMeteredTimeOfAnyLength) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    EXPECT_EQ(c.Metered()->text(), "");
    EXPECT_EQ(c.Metered()->placeholderText(), "1/500");
    EXPECT_EQ(c.Text("following"), "Follows the main window's shutter speed");
    Type(c.Metered(), "4 s");
    EXPECT_EQ(c.Time(), "1 h 6 min 40 s");
    EXPECT_EQ(c.Text("following"), "No longer follows the main window: empty the field to follow it again");
    // A change of aperture leaves it; one of shutter speed follows again.
    source.Set({kTv500, kAv8, kIso100});
    EXPECT_EQ(c.Metered()->text(), "4 s");
    EXPECT_EQ(c.Time(), "1 h 6 min 40 s");
    source.Set({kTv250, kAv8, kIso100});
    EXPECT_EQ(c.Metered()->text(), "");
    EXPECT_EQ(c.Metered()->placeholderText(), "1/250");
    EXPECT_EQ(c.Text("following"), "Follows the main window's shutter speed");
    EXPECT_EQ(c.Time(), "4.0 s");
    const struct {
        QString typed;
        bool refused;
        QString shown;  // the time, or why there is none
    } cases[] = {
        {"4", false, "1 h 6 min 40 s"},
        {"1/3", false, "5 min 33 s"},
        {"2.5", false, "41 min 40 s"},
        {"30\"", false, "8 h 20 min 0 s"},
        {"2\"5", false, "41 min 40 s"},
        {QStringLiteral("4秒"), false, "1 h 6 min 40 s"},
        {"1/8000", false, "1/8"},
        {"40 s", true, "The time without filters is from 1/8000 to 30 s"},
        {"4 min", true, "Not a time: type 4 s, 1/3 or 2.5"},
        {"", false, "4.0 s"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        Type(c.Metered(), k.typed);
        EXPECT_EQ(k.refused ? c.Refusal() : c.Time(), k.shown);
        EXPECT_EQ(c.Metered()->accessibleDescription(), k.refused ? k.shown : QString());
    }
    // The count names the time it was made of.
    Type(c.Metered(), "4 s");
    w->StartTimer();
    now += std::chrono::seconds(4000);
    w->Tick();
    EXPECT_EQ(c.TimeLeft(), "Exposure finished");
    EXPECT_EQ(c.Counted(), "1 h 6 min 40 s at 4 s with ND1000");
}

// A film from the list: the time it needs, both times, where its figures
// come from, and what else its maker says.
TEST_F(Companions, AFilmFromTheList) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    // Digital whenever the window opens: no film lines.
    EXPECT_EQ(c.Film()->currentText(), "Digital (no correction)");
    EXPECT_FALSE(c.Exponent()->isVisible());
    Type(c.Filter(0), "");
    Type(c.Metered(), "16 s");
    EXPECT_EQ(c.Time(), "16 s");
    EXPECT_EQ(c.FilmTimes(), "");
    EXPECT_EQ(c.Source(), "");
    Choose(c.Film(), "Ilford HP5 Plus");
    EXPECT_EQ(c.Time(), "38 s");
    EXPECT_EQ(c.Source(), "Ilford, reciprocity failure compensation: p = 1.31");
    EXPECT_TRUE(c.Find<QLabel>("filmSource")->text().endsWith(QStringLiteral("p\u00A0=\u00A01.31")));
    EXPECT_TRUE(c.Find<QLabel>("filmTimes")->text().endsWith(QStringLiteral("film 38\u00A0s")));
    EXPECT_EQ(c.FilmTimes(), "Metered 16 s, for the film 38 s");
    EXPECT_EQ(c.FilmNote(), "");
    EXPECT_EQ(c.Camera(), "use Bulb");
    // The metered time changed under the film.
    Type(c.Metered(), "1/2");
    EXPECT_EQ(c.Time(), "0.5 s");
    EXPECT_EQ(c.FilmTimes(), "Metered 0.5 s, for the film 0.5 s");
    Type(c.Metered(), "16");
    EXPECT_EQ(c.Time(), "38 s");
    // Back to digital: the plain time, and no film lines.
    Choose(c.Film(), "Digital (no correction)");
    EXPECT_EQ(c.Time(), "16 s");
    EXPECT_EQ(c.Camera(), "set 15 s on the camera");
    EXPECT_EQ(c.FilmTimes(), "");
    EXPECT_EQ(c.Source(), "");
    // The makers' examples, the camera line from the time the film needs.
    const struct {
        const char* film;
        const char* metered;
        const char* filter;
        const char* time;
        const char* camera;
        const char* times;
        const char* note;
        const char* source;
    } cases[] = {
        {"Ilford Delta 400", "16 s", "", "50 s", "use Bulb", "Metered 16 s, for the film 50 s", "",
         "Ilford, reciprocity failure compensation: p = 1.41"},
        {"Kentmere Pan 400", "16 s", "", "37 s", "use Bulb", "Metered 16 s, for the film 37 s", "",
         "Kentmere, reciprocity failure compensation: p = 1.30"},
        {"Kodak Tri-X 400", "1 s", "", "2.0 s", "set 2 s on the camera", "Metered 1.0 s, for the film 2.0 s",
         "develop 10 % less", "Kodak F-4017, reciprocity table: 1 s to 100 s"},
        {"Kodak Tri-X 400", "4 s", "", "14 s", "set 15 s on the camera", "Metered 4.0 s, for the film 14 s",
         "develop 10 % less", "Kodak F-4017, reciprocity table: 1 s to 100 s"},
        {"Kodak Tri-X 400", "10 s", "", "50 s", "use Bulb", "Metered 10 s, for the film 50 s", "develop 20 % less",
         "Kodak F-4017, reciprocity table: 1 s to 100 s"},
        {"Kodak Tri-X 400", "1/10", "ND1000", "20 min 0 s", "use Bulb", "Metered 1 min 40 s, for the film 20 min 0 s",
         "develop 30 % less", "Kodak F-4017, reciprocity table: 1 s to 100 s"},
        {"Kodak Tri-X 400", "1 s", "ND1000", "8 h 0 min 0 s", "use Bulb",
         "Metered 16 min 40 s, for the film 8 h 0 min 0 s", "develop 30 % less; beyond the maker's data (100 s)",
         "Kodak F-4017, reciprocity table: 1 s to 100 s"},
        {"Kodak T-MAX 100", "1/10", "ND1000", "3 min 20 s", "use Bulb", "Metered 1 min 40 s, for the film 3 min 20 s",
         "", "Kodak F-4016, reciprocity table: 1 s to 100 s"},
        {"Kodak T-MAX 400", "1 s", "ND1000", "1 h 40 min 0 s", "use Bulb",
         "Metered 16 min 40 s, for the film 1 h 40 min 0 s", "beyond the maker's data (100 s)",
         "Kodak F-4016, reciprocity table: 1 s to 100 s"},
        // Past a day the film's time is no figure, and still beyond the data.
        {"Kodak Tri-X 400", "30 s", "ND1000", "longer than a day", "use Bulb",
         "Metered 8 h 20 min 0 s, for the film longer than a day",
         "develop 30 % less; beyond the maker's data (100 s)", "Kodak F-4017, reciprocity table: 1 s to 100 s"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.film) + " at " + k.metered + " " + k.filter);
        Choose(c.Film(), "Digital (no correction)");
        Type(c.Metered(), k.metered);
        Type(c.Filter(0), k.filter);
        Choose(c.Film(), k.film);
        EXPECT_EQ(c.Time(), k.time);
        EXPECT_EQ(c.Camera(), k.camera);
        EXPECT_EQ(c.FilmTimes(), k.times);
        EXPECT_EQ(c.FilmNote(), k.note);
        EXPECT_EQ(c.Source(), k.source);
        EXPECT_EQ(c.Timer()->isEnabled(), std::string(k.time) != "longer than a day");
    }
    // A time is not broken where its line wraps.
    Type(c.Metered(), "1 s");
    Choose(c.Film(), "Kodak Tri-X 400");
    EXPECT_TRUE(OnOneLine(c.Find<QLabel>("filmTimes"), "8 h 0 min 0 s"))
        << Lines(c.Find<QLabel>("filmTimes")).join('|').toStdString();
    EXPECT_TRUE(OnOneLine(c.Find<QLabel>("filmSource"), "100 s"));
}

// Another film by its exponent, typed and read as a marking is: taken
// exactly, or refused in place, never taken as 1.00.
TEST_F(Companions, AnotherFilmByItsExponent) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    const QSize size = SettledSize(w);
    Type(c.Filter(0), "");
    Type(c.Metered(), "16 s");
    Choose(c.Film(), "Other (exponent)");
    ASSERT_TRUE(c.Exponent()->isVisible());
    EXPECT_EQ(c.Source(), "");
    // Nothing typed yet: no time, and Start says why.
    EXPECT_EQ(c.Refusal(), "Type the film's exponent p, such as 1.31");
    EXPECT_EQ(c.Time(), "");
    EXPECT_FALSE(c.Timer()->isEnabled());
    const struct {
        QString typed;
        const char* shown;  // the time, or why there is none
        bool refused;
    } cases[] = {
        {"1,31", "38 s", false},
        {"1.7", "An exponent is from 1.00 to 1.60", true},
        {"1.31", "38 s", false},
        {"", "Type the film's exponent p, such as 1.31", true},
        {"1.25", "32 s", false},
        {"1.305", "An exponent has two decimals at most, such as 1.31", true},
        {"1.6", "1 min 24 s", false},
        {"p = 1.31", "Not an exponent: type it as 1.31 or 1,31", true},
        {"1", "16 s", false},
        {"0.9", "An exponent is from 1.00 to 1.60", true},
        {QStringLiteral("１．３１"), "38 s", false},
        {"1,", "Not an exponent: type it as 1.31 or 1,31", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        Type(c.Exponent(), k.typed);
        EXPECT_EQ(c.Exponent()->text(), k.typed);
        if (k.refused) {
            EXPECT_EQ(c.Refusal(), k.shown);
            EXPECT_EQ(c.Exponent()->accessibleDescription(), k.shown);
            EXPECT_EQ(c.Time(), "");
            EXPECT_EQ(c.Camera(), "");
            EXPECT_EQ(c.FilmTimes(), "");
            EXPECT_FALSE(c.Timer()->isEnabled());
            EXPECT_EQ(c.Timer()->toolTip(), k.shown);
        } else {
            EXPECT_EQ(c.Refusal(), "");
            EXPECT_EQ(c.Exponent()->accessibleDescription(), "");
            EXPECT_EQ(c.Time(), k.shown);
            EXPECT_EQ(c.FilmTimes(), QStringLiteral("Metered 16 s, for the film %1").arg(k.shown));
            EXPECT_TRUE(c.Timer()->isEnabled());
        }
        EXPECT_EQ(SettledSize(w), size);
    }
    // Refused, then another film and back: still refused, as it reads.
    Type(c.Exponent(), "1.7");
    Choose(c.Film(), "Ilford HP5 Plus");
    EXPECT_FALSE(c.Exponent()->isVisible());
    EXPECT_EQ(c.Refusal(), "");
    EXPECT_EQ(c.Time(), "38 s");
    Choose(c.Film(), "Other (exponent)");
    EXPECT_EQ(c.Refusal(), "An exponent is from 1.00 to 1.60");
    EXPECT_EQ(c.Time(), "");
    // A refusal elsewhere comes first, in the order of the fields.
    Type(c.Filter(1), "10");
    EXPECT_EQ(c.Refusal(), "10: type ND10 for a factor of 10, or 10 stops");
    Type(c.Filter(1), "");
    EXPECT_EQ(c.Refusal(), "An exponent is from 1.00 to 1.60");
    // Digital takes no exponent: the refused one counts for nothing there.
    Choose(c.Film(), "Digital (no correction)");
    EXPECT_EQ(c.Refusal(), "");
    EXPECT_EQ(c.Time(), "16 s");
    EXPECT_EQ(c.Exponent()->accessibleDescription(), "");
    EXPECT_EQ(SettledSize(w), size);
}

// An exponent applied exactly: 1.2 and 3.0 at 1/160 with p 1.25 is 312.5 s
// to the digit, shown 5 min 13 s.
TEST_F(Companions, AnExponentIsAppliedExactly) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Metered(), "1/160");
    Type(c.Filter(0), "1.2");
    Type(c.Filter(1), "3.0");
    Choose(c.Film(), "Other (exponent)");
    Type(c.Exponent(), "1.25");
    EXPECT_EQ(c.FilmTimes(), "Metered 1 min 39 s, for the film 5 min 13 s");
    Choose(c.Film(), "Ilford Ortho Plus");
    EXPECT_EQ(c.FilmTimes(), "Metered 1 min 39 s, for the film 5 min 13 s");
}

// The film chosen lasts while the program runs: closed and opened again,
// the window keeps it, as it keeps the filters.
TEST_F(Companions, TheFilmLastsWhileTheProgramRuns) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Choose(c.Film(), "Ilford HP5 Plus");
    Type(c.Filter(1), "ND8");
    EXPECT_EQ(c.Time(), "38 s");
    QTest::keyClick(w, Qt::Key_Escape);
    ASSERT_FALSE(w->isVisible());
    w->Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(c.Film()->currentText(), "Ilford HP5 Plus");
    EXPECT_EQ(c.Time(), "38 s");
}

// Past a day the time is no figure, and the timer does not count it.
TEST_F(Companions, PastADay) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Filter(0), "ND43200000");
    EXPECT_TRUE(c.Timer()->isEnabled());
    EXPECT_EQ(c.Time(), "24 h 0 min 0 s");
    Type(c.Filter(0), "ND43200001");
    EXPECT_EQ(c.Time(), "longer than a day");
    EXPECT_EQ(c.Camera(), "use Bulb");
    EXPECT_FALSE(c.Timer()->isEnabled());
    EXPECT_EQ(c.Timer()->toolTip(), "longer than a day");
    Type(c.Metered(), "1");
    Type(c.Filter(0), "6.0");
    Type(c.Filter(1), "3.0");
    EXPECT_EQ(c.Time(), "longer than a day");
    EXPECT_EQ(c.Refusal(), "");
}

// The window keeps its size whatever it shows, and every line has the room
// its longest text needs.
TEST_F(Companions, TheWindowKeepsItsSize) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    const QSize size = SettledSize(w);
    const auto fits = [&c](const char* name) {
        QLabel* l = c.Find<QLabel>(name);
        return l->heightForWidth(l->width()) <= l->height() &&
               (l->wordWrap() || l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
    };
    const auto same = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(SettledSize(w), size);
        for (const char* name : {"time", "filmTimes", "filmNote", "filmSource", "camera", "refusal", "following"})
            EXPECT_TRUE(fits(name)) << name;
    };
    Type(c.Filter(1), "13");
    same("a refusal");
    Type(c.Filter(1), "ND");
    same("the longest refusal");
    Type(c.Filter(1), "ND8500");
    same("a camera line with Bulb");
    Type(c.Metered(), "4 s");
    same("a metered time typed");
    Type(c.Filter(1), "ND21");
    same("the longest time");
    Choose(c.Film(), "Other (exponent)");
    same("another film, its exponent not typed");
    Type(c.Exponent(), "1.6");
    same("the film's line, past a day");
    Type(c.Exponent(), "1.305");
    same("the longest refusal of an exponent");
    Choose(c.Film(), "Kodak Tri-X 400");
    same("a table's source");
    Type(c.Metered(), "1");
    Type(c.Filter(1), "");
    same("both notes on the film");
    Choose(c.Film(), "Ilford Delta 3200");
    same("an exponent's source");
    Type(c.Metered(), "40 s");
    same("a refused time");
    // The longest count, then what is counted at its longest beside
    // another exposure, then its end.
    const auto counting = [&](const char* what) {
        same(what);
        for (const char* name : {"timeLeft", "counted"}) EXPECT_TRUE(fits(name)) << what << ": " << name;
    };
    Type(c.Metered(), "");
    Choose(c.Film(), "Digital (no correction)");
    Type(c.Filter(0), "ND43200000");
    w->StartTimer();
    ASSERT_EQ(c.TimeLeft(), "24 h 0 min 0 s left");
    counting("the longest count");
    w->StopTimer();
    Type(c.Metered(), "1/8000");
    for (int i = 0; i < 3; ++i) Type(c.Filter(i), "6 2/3 stops");
    Choose(c.Film(), "Ilford Pan F Plus");
    w->StartTimer();
    Choose(c.Film(), "Digital (no correction)");
    ASSERT_TRUE(c.Counted().endsWith(" with 6 2/3 stops + 6 2/3 stops + 6 2/3 stops on Ilford Pan F Plus"));
    counting("what is counted, beside another exposure");
    now += std::chrono::hours(1);
    w->Tick();
    ASSERT_EQ(c.TimeLeft(), "Exposure finished");
    counting("the count's end");
}

// The warning sign is drawn in the window's text colour.
TEST_F(Companions, TheWarningSignInTheTextColour) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, QColor(200, 0, 0));
    w->setPalette(palette);
    Type(c.Filter(0), "10");
    // Compared premultiplied, as drawn: a faint pixel keeps its colour only
    // to within a step of its alpha.
    const QImage sign =
        c.Find<QLabel>("warningIcon")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(sign.isNull());
    int drawn = 0;
    for (int y = 0; y < sign.height(); ++y)
        for (int x = 0; x < sign.width(); ++x) {
            const QRgb p = sign.pixel(x, y);
            if (qAlpha(p) < 16) continue;
            ++drawn;
            EXPECT_NEAR(qRed(p), 200 * qAlpha(p) / 255.0, 1) << x << "," << y;
            EXPECT_EQ(qGreen(p), 0) << x << "," << y;
            EXPECT_EQ(qBlue(p), 0) << x << "," << y;
        }
    EXPECT_GT(drawn, sign.width() * sign.height() / 10);
}

TEST_F(Companions, EnterAppliesAndStartsNothing) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Filter(0), "ND1000");
    EXPECT_FALSE(w->Counting());
    EXPECT_FALSE(c.Ticker()->isActive());
    EXPECT_TRUE(w->isVisible());
}

// The count reads the test's clock: no real time passes.
TEST_F(Companions, TheTimerCountsTheTimeToGiveDown) {
    using namespace std::chrono;
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Filter(0), "ND1250");  // 2.5 s at 1/500
    int finished = 0;
    QObject::connect(w, &TLongExposureWindow::Finished, [&] { ++finished; });
    c.Timer()->setFocus();
    QTest::keyClick(c.Timer(), Qt::Key_Space);
    ASSERT_TRUE(w->Counting());
    EXPECT_EQ(c.Timer()->text(), "S&top");
    EXPECT_EQ(c.TimeLeft(), "3 s left");
    EXPECT_EQ(c.Counted(), "");
    EXPECT_EQ(c.Ticker()->interval(), 500);
    // Late by a second and a half, as on a busy machine: the deadline
    // tells what is left.
    Pass(milliseconds(2000));
    w->Tick();
    EXPECT_EQ(c.TimeLeft(), "1 s left");
    EXPECT_EQ(c.Ticker()->interval(), 500);
    // Filters changed while it counts leave the count as it was.
    Type(c.Filter(0), "ND8");
    EXPECT_TRUE(w->Counting());
    Pass(milliseconds(499));
    w->Tick();
    EXPECT_EQ(c.TimeLeft(), "1 s left");
    EXPECT_EQ(c.Ticker()->interval(), 1);
    EXPECT_EQ(finished, 0);
    Pass(milliseconds(1));
    w->Tick();
    EXPECT_FALSE(w->Counting());
    EXPECT_FALSE(c.Ticker()->isActive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(c.TimeLeft(), "Exposure finished");
    EXPECT_EQ(c.Counted(), "2.5 s at 1/500 with ND1250");
    EXPECT_EQ(c.Timer()->text(), "&Start");
    // Stopped by hand, it ends without finishing.
    w->StartTimer();
    EXPECT_EQ(c.TimeLeft(), "1 s left");
    EXPECT_EQ(c.Counted(), "");
    QTest::keyClick(c.Timer(), Qt::Key_Space);
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(c.TimeLeft(), "");
    EXPECT_EQ(finished, 1);
}

// A laptop that sleeps through part of an exposure: the count keeps to the
// time that really passed, which the boot-time clock has and the monotonic
// clock lacks.
TEST_F(Companions, TheCountKeepsTheTimeSlept) {
    using namespace std::chrono;
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Filter(0), "ND500000");
    ASSERT_EQ(c.Time(), "16 min 40 s");
    int finished = 0;
    QObject::connect(w, &TLongExposureWindow::Finished, [&] { ++finished; });
    w->StartTimer();
    Pass(seconds(1));
    w->Tick();
    EXPECT_EQ(c.TimeLeft(), "16 min 39 s left");
    // Asleep for ten minutes: the first tick after shows what is left.
    Sleep(minutes(10));
    w->Tick();
    EXPECT_EQ(c.TimeLeft(), "6 min 39 s left");
    EXPECT_EQ(c.Ticker()->interval(), 1000);
    // Asleep for twenty: the next tick ends the count.
    Pass(seconds(1));
    w->Tick();
    Sleep(minutes(20));
    w->Tick();
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(c.TimeLeft(), "Exposure finished");
}

// The count is as large as the result, and says what it counts once the
// window shows another exposure; the window keeps its size throughout.
TEST_F(Companions, TheCountIsLargeAndSaysWhatItCounts) {
    using namespace std::chrono;
    source.Set({TvIndex("1/1"), kAv56, kIso100});
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Filter(0), "ND8");
    ASSERT_EQ(c.Time(), "8.0 s");
    const QSize size = SettledSize(w);
    Heard heard;
    w->StartTimer();
    EXPECT_EQ(c.TimeLeft(), "8 s left");
    EXPECT_EQ(c.Find<QLabel>("timeLeft")->font().pointSizeF(), c.Find<QLabel>("time")->font().pointSizeF());
    EXPECT_EQ(c.Find<QLabel>("timeLeft")->font().bold(), c.Find<QLabel>("time")->font().bold());
    EXPECT_EQ(SettledSize(w), size);
    // Changed as a photographer does between frames: another filter, a
    // shutter speed chosen in the main window, then back to what counts.
    const struct {
        std::function<void()> change;
        const char* time;
        const char* counted;
    } steps[] = {
        {[&] { Type(c.Filter(0), "ND16"); }, "16 s", "counting 8.0 s at 1/1 with ND8"},
        {[&] { source.Set({kTv250, kAv56, kIso100}); }, "1/16", "counting 8.0 s at 1/1 with ND8"},
        {[&] { Type(c.Filter(0), "ND8"); }, "1/31", "counting 8.0 s at 1/1 with ND8"},
        {[&] { source.Set({TvIndex("1/1"), kAv56, kIso100}); }, "8.0 s", ""},
        // The same time through other filters is another exposure.
        {[&] {
             Type(c.Filter(0), "ND2");
             Type(c.Filter(1), "ND4");
         },
         "8.0 s", "counting 8.0 s at 1/1 with ND8"},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(c.Time(), step.time);
        EXPECT_EQ(c.Counted(), QString::fromUtf8(step.counted)) << step.time;
        EXPECT_EQ(c.TimeLeft(), "8 s left");
        EXPECT_EQ(SettledSize(w), size) << step.time;
    }
    // Ctrl+R tells the time left with what it is of.
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    Pass(seconds(8));
    w->Tick();
    EXPECT_EQ(c.TimeLeft(), "Exposure finished");
    EXPECT_EQ(c.Counted(), "8.0 s at 1/1 with ND8");
    EXPECT_EQ(SettledSize(w), size);
    const QStringList told = Told(heard);
    for (const char* phrase :
         {"Timer started: 8.0 s", "16 s, set 15 s on the camera, counting 8.0 s at 1/1 with ND8",
          "8 s left, counting 8.0 s at 1/1 with ND8", "Exposure finished: 8.0 s, 1/1 with ND8"})
        EXPECT_TRUE(told.contains(QString::fromUtf8(phrase))) << phrase << "\n" << told.join('\n').toStdString();
}

// The question asked on closing while it counts goes once the count ends:
// the window stays, showing the end.
TEST_F(Companions, TheCloseQuestionGoesWhenTheCountEnds) {
    using namespace std::chrono;
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    w->StartTimer();
    bool asked = false, goneAtTheEnd = false;
    QTimer::singleShot(0, [&] {
        asked = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        Pass(seconds(2));
        w->Tick();
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            goneAtTheEnd = !box;
            if (box) box->button(QMessageBox::No)->click();  // left open: closed for the test to go on
        });
    });
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(goneAtTheEnd);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(c.TimeLeft(), "Exposure finished");
    // Asked again, now that nothing counts, it closes without a question.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// On film the timer counts the time the film needs: HP5 Plus makes 2 s
// 2.479 s, shown 2.5 s. What it counts names the film.
TEST_F(Companions, TheTimerCountsTheFilmsTime) {
    using namespace std::chrono;
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    Type(c.Metered(), "2");
    Type(c.Filter(0), "");
    Choose(c.Film(), "Ilford HP5 Plus");
    ASSERT_EQ(c.Time(), "2.5 s");
    w->StartTimer();
    ASSERT_TRUE(w->Counting());
    // The film changed while it counts leaves the count as it was, and the
    // window says what it counts; the film it counts for is the same
    // exposure again.
    Choose(c.Film(), "Digital (no correction)");
    EXPECT_EQ(c.Time(), "2.0 s");
    EXPECT_EQ(c.Counted(), "counting 2.5 s at 2 with no filter on Ilford HP5 Plus");
    Choose(c.Film(), "Ilford HP5 Plus");
    EXPECT_EQ(c.Counted(), "");
    Choose(c.Film(), "Digital (no correction)");
    now += milliseconds(2479);
    w->Tick();
    EXPECT_TRUE(w->Counting());
    EXPECT_EQ(c.TimeLeft(), "1 s left");
    now += milliseconds(1);
    w->Tick();
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(c.TimeLeft(), "Exposure finished");
    EXPECT_EQ(c.Counted(), "2.5 s at 2 with no filter on Ilford HP5 Plus");
}

// A count's end leaves Start saying why it cannot start again.
TEST_F(Companions, StartSaysWhyAfterACount) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    w->StartTimer();
    ASSERT_TRUE(w->Counting());
    Type(c.Filter(1), "10");
    EXPECT_TRUE(c.Timer()->isEnabled());
    w->StopTimer();
    EXPECT_FALSE(c.Timer()->isEnabled());
    EXPECT_EQ(c.Timer()->accessibleDescription(), "10: type ND10 for a factor of 10, or 10 stops");
    Type(c.Filter(1), "");
    EXPECT_TRUE(c.Timer()->isEnabled());
    EXPECT_EQ(c.Timer()->accessibleDescription(), "Counts the exposure down; Ctrl+R says the time left");
}

// While it counts, closing asks first; No keeps the window and the count.
TEST_F(Companions, ClosingWhileCountingAsks) {
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    w->StartTimer();
    ASSERT_TRUE(w->Counting());
    Answer(QMessageBox::No);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Counting());
    // The main window's closing asks too, and No keeps both.
    Answer(QMessageBox::No);
    EXPECT_FALSE(owner.close());
    EXPECT_TRUE(owner.isVisible());
    EXPECT_TRUE(w->Counting());
    Answer(QMessageBox::Yes);
    EXPECT_TRUE(owner.close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Counting());
    EXPECT_FALSE(c.Ticker()->isActive());
}

// The main window hidden and shown again, as a change of its frame does,
// leaves a count alone; only its closing ends it.
TEST_F(Companions, AChangeOfTheMainWindowsFrameLeavesTheCount) {
    TLongExposureWindow* w = OpenLongExposure();
    w->StartTimer();
    ASSERT_TRUE(w->Counting());
    owner.SetBorderStyle(TForm::bsSingle);
    ASSERT_TRUE(owner.isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Counting());
    owner.hide();
    owner.show();
    EXPECT_TRUE(w->Counting());
}

// Idle, it closes without a question, with the main window.
TEST_F(Companions, BothCloseWithTheMainWindow) {
    TLongExposureWindow* w = OpenLongExposure();
    auto* e = new TEquivalentsWindow(&owner, &source);
    e->Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    EXPECT_TRUE(owner.close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(e->isVisible());
}

// The second opens beside the first, not over it, whichever comes first.
TEST_F(Companions, TheSecondOpensBesideTheFirst) {
    for (bool equivalentsFirst : {true, false}) {
        SCOPED_TRACE(equivalentsFirst);
        auto* e = new TEquivalentsWindow(&owner, &source);
        auto* l = new TLongExposureWindow(&owner, &source);
        QWidget* first = equivalentsFirst ? static_cast<QWidget*>(e) : l;
        QWidget* second = equivalentsFirst ? static_cast<QWidget*>(l) : e;
        for (QWidget* w : {first, second}) {
            static_cast<TCompanionWindow*>(w)->Present();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        EXPECT_FALSE(first->frameGeometry().intersects(owner.frameGeometry()));
        EXPECT_FALSE(second->frameGeometry().intersects(owner.frameGeometry()));
        EXPECT_FALSE(second->frameGeometry().intersects(first->frameGeometry()));
        EXPECT_EQ(second->frameGeometry().top(), owner.frameGeometry().top());
        delete e;
        delete l;
    }
}

// A row chosen in the equivalents becomes the setting, at the same ISO.
TEST_F(Companions, EquivalentsChooseThroughTheSource) {
    auto* e = new TEquivalentsWindow(&owner, &source);
    e->Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    const int rows = e->Model()->rowCount();
    ASSERT_GT(rows, 3);
    const TEquivalent pick = e->Model()->At(0);
    e->Choose(0);
    ASSERT_EQ(source.Chosen.size(), 1u);
    EXPECT_EQ(source.Chosen[0], (TExposureSetting{pick.Tv, pick.Av, kIso100}));
    EXPECT_EQ(e->Model()->CurrentRow(), 0);
    // A change made elsewhere is followed.
    source.Set({kTv250, kAv56, kIso100});
    EXPECT_EQ(e->Model()->At(e->Model()->CurrentRow()).Tv, kTv250);
}

// The window in Japanese: the labels do not repeat their number, and the
// messages name the Japanese forms.
TEST_F(Companions, TheWindowInJapanese) {
    InstallTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    TLongExposureWindow* w = OpenLongExposure();
    const TLongExposureControls c(w);
    EXPECT_EQ(c.Time(), QStringLiteral("2.0秒"));
    EXPECT_EQ(c.Camera(), QStringLiteral("カメラで 2秒 に設定"));
    ASSERT_TRUE(LabelOf(c.Filter(2)));
    EXPECT_EQ(LabelOf(c.Filter(2))->text(), QStringLiteral("フィルター &3："));
    EXPECT_EQ(LabelName(c.Filter(2)), QStringLiteral("フィルター 3："));
    Type(c.Filter(0), "ND100000");
    EXPECT_EQ(c.Time(), QStringLiteral("3分20秒"));
    Type(c.Filter(0), "ND2000000");
    EXPECT_EQ(c.Time(), QStringLiteral("1時間6分40秒"));
    Type(c.Filter(0), "10");
    EXPECT_EQ(c.Refusal(), QStringLiteral("10：倍率なら ND10、段数なら 10段 と入力してください"));
    Type(c.Filter(0), QStringLiteral("10段"));
    EXPECT_EQ(c.Time(), QStringLiteral("2.0秒"));
    Type(c.Filter(0), "ND8500");
    EXPECT_EQ(c.Camera(), QStringLiteral("カメラの 15秒 では 0.2 段アンダー。またはバルブで撮影"));
    // The films: their names as their makers write them, the rest in
    // Japanese.
    EXPECT_EQ(LabelName(c.Film()), QStringLiteral("フィルム："));
    Choose(c.Film(), QStringLiteral("デジタル（補正なし）"));
    Type(c.Metered(), "16");
    Type(c.Filter(0), "");
    Choose(c.Film(), "Ilford HP5 Plus");
    EXPECT_EQ(c.Time(), QStringLiteral("38秒"));
    EXPECT_EQ(c.Source(), QStringLiteral("Ilford、相反則不軌の補正：p = 1.31"));
    EXPECT_EQ(c.FilmTimes(), QStringLiteral("測光値 16秒、相反則不軌の補正後 38秒"));
    Type(c.Metered(), "1");
    Type(c.Filter(0), "ND1000");
    Choose(c.Film(), "Kodak Tri-X 400");
    EXPECT_EQ(c.Time(), QStringLiteral("8時間0分0秒"));
    EXPECT_EQ(c.Source(), QStringLiteral("Kodak F-4017、相反則不軌の補正表：1秒〜100秒"));
    EXPECT_EQ(c.FilmNote(), QStringLiteral("現像時間を30%短縮。メーカーのデータ（100秒まで）の範囲外"));
    // A Japanese line may break between any two characters, but not
    // inside a time.
    EXPECT_TRUE(OnOneLine(c.Find<QLabel>("filmTimes"), QStringLiteral("8時間0分0秒")))
        << Lines(c.Find<QLabel>("filmTimes")).join('|').toStdString();
    EXPECT_TRUE(OnOneLine(c.Find<QLabel>("filmSource"), QStringLiteral("100秒")))
        << Lines(c.Find<QLabel>("filmSource")).join('|').toStdString();
    Choose(c.Film(), QStringLiteral("その他（指数を入力）"));
    EXPECT_EQ(LabelName(c.Exponent()), QStringLiteral("指数 p："));
    Type(c.Exponent(), QStringLiteral("１，７"));
    EXPECT_EQ(c.Refusal(), QStringLiteral("指数は 1.00 から 1.60 までです"));
    InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace

namespace {

// With the current setting, as before, and the light it stands for.
TEST_F(Companions, EquivalentsOfTheCurrentSettingWithItsLight) {
    TEquivalentsWindow* w = OpenEquivalents();
    EXPECT_EQ(w->TargetKind(), TEquivalentsWindow::tkCurrentSetting);
    EXPECT_EQ(w->TargetChoice()->currentText(), "Current setting");
    EXPECT_EQ(w->TargetLine()->text(),
              "EV 14.0 (ISO 100 reference): about 41000 lux on the subject, or 2000 cd/m² from it");
    EXPECT_EQ(w->Heading()->text(), "At ISO 100, within a sixth of a stop of EV 14.0:");
    EXPECT_EQ(Rows(w).size(), 30);
    EXPECT_FALSE(w->SceneChoice()->isVisible());
    EXPECT_FALSE(w->LightField()->isVisible());
    EXPECT_FALSE(w->Problem()->isVisible());
    // 1/8000 F22.0 at ISO 80 is the brightest setting, 1/1 F1.4 at ISO
    // 51200 the darkest.
    source.Set({43, 29, 37});
    EXPECT_EQ(w->TargetLine()->text(),
              "EV 22.3 (ISO 100 reference): about 13000000 lux on the subject, or 650000 cd/m² from it");
    source.Set({0, 0, 0});
    EXPECT_EQ(w->TargetLine()->text(),
              "EV -8.0 (ISO 100 reference): about 0.0098 lux on the subject, or 0.00049 cd/m² from it");
    source.Set({-1, kAv56, kIso100});
    EXPECT_EQ(w->TargetLine()->text(), "");
    EXPECT_EQ(Rows(w).size(), 0);
}

// A scene: first the current setting's, then any; the pairs at the
// current ISO speed near its middle. A row chosen becomes the setting, and
// the target stays.
TEST_F(Companions, EquivalentsOfAScene) {
    TEquivalentsWindow* w = OpenEquivalents();
    QStringList scenes;
    for (int i = 0; i < w->SceneChoice()->count(); ++i) scenes << w->SceneChoice()->itemText(i);
    QStringList captions;
    for (const char* c : AllSceneCaptions()) captions << QString::fromUtf8(c);
    EXPECT_EQ(scenes, captions);
    Heard heard;
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkScene);
    EXPECT_TRUE(w->SceneChoice()->isVisible());
    EXPECT_EQ(w->SceneChoice()->currentText(), "晴れ");
    EXPECT_EQ(w->SceneChoice()->toolTip(), "sunny");
    EXPECT_EQ(w->TargetLine()->text(), "晴れ: EV 14.5 (ISO 100 reference)");
    EXPECT_EQ(w->Heading()->text(), "At ISO 100, within a sixth of a stop of EV 14.5:");
    EXPECT_EQ(Rows(w).size(), 29);
    EXPECT_EQ(Rows(w).first(), "F1.7 1/8000 EV 14.5");
    EXPECT_EQ(Told(heard), QStringList{"sunny: EV 14.5, 29 pairs"});
    // The setting is no row: nothing is selected.
    EXPECT_EQ(w->Model()->CurrentRow(), -1);
    EXPECT_FALSE(w->Table()->selectionModel()->hasSelection());
    const int row = RowOf(w, "F6.7 1/500 EV 14.5");
    ASSERT_GE(row, 0);
    w->Choose(row);
    ASSERT_EQ(source.Chosen.size(), 1u);
    EXPECT_EQ(source.Chosen[0], (TExposureSetting{kTv500, kAv67, kIso100}));
    EXPECT_EQ(w->TargetKind(), TEquivalentsWindow::tkScene);
    EXPECT_EQ(w->SceneChoice()->currentText(), "晴れ");
    EXPECT_EQ(w->Model()->CurrentRow(), row);
    // Out of reach at ISO 100: the window says why and where it is
    // reached, and lists nothing.
    heard.Clear();
    w->SceneChoice()->setCurrentIndex(0);
    EXPECT_EQ(w->TargetLine()->text(), "超暗いシーン: EV 0.5 (ISO 100 reference)");
    EXPECT_EQ(Rows(w).size(), 0);
    EXPECT_EQ(w->Heading()->text(), "");
    EXPECT_EQ(w->Problem()->text(),
              "Out of reach at ISO 100, whose lowest sum is EV 1.0. Reached at ISO 140, 200 to 51200.");
    EXPECT_EQ(Told(heard), QStringList{"extremely dark scene: EV 0.5, " + w->Problem()->text()});
    // At ISO 400 it is within reach.
    source.Set({kTv500, kAv56, kIso400});
    EXPECT_EQ(w->Problem()->text(), "");
    EXPECT_EQ(w->Heading()->text(), "At ISO 400, within a sixth of a stop of EV 0.5:");
    EXPECT_EQ(Rows(w), (QStringList{"F1.7 1/2 EV 0.5", "F2.4 1/1 EV 0.5"}));
    w->SceneChoice()->setCurrentIndex(SceneCount - 1);
    EXPECT_EQ(w->TargetLine()->text(), "超明るいシーン: EV 17.5 (ISO 100 reference)");
    source.Set({kTv500, kAv56, kIso25600});
    EXPECT_EQ(w->Problem()->text(),
              "Out of reach at ISO 25600, whose highest sum is EV 14.0. Reached at ISO 80 to 2200.");
}

// A light a meter measured, typed with its unit; refused in place with no
// rows, and the pairs nearest named where none is near.
TEST_F(Companions, EquivalentsOfAMeasuredLight) {
    TEquivalentsWindow* w = OpenEquivalents();
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkLight);
    EXPECT_TRUE(w->LightField()->isVisible());
    EXPECT_EQ(w->Heading()->text(), "Type what a meter reads: 2000 lux, 250 cd/m² or EV 11");
    EXPECT_EQ(Rows(w).size(), 0);
    const QStringList current = [&] {
        w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkCurrentSetting);
        const QStringList rows = Rows(w);
        w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkLight);
        return rows;
    }();
    // What was told of those targets is told before listening starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    Heard heard;
    Read(w, "40960 lux");
    EXPECT_EQ(w->TargetLine()->text(), "40960 lux: EV 14.0 (ISO 100 reference)");
    EXPECT_EQ(Rows(w), current);
    EXPECT_EQ(Rows(w)[w->Model()->CurrentRow()], "F5.6 1/500 EV 14.0");
    EXPECT_EQ(Told(heard), QStringList{"40960 lux: EV 14.0, 30 pairs"});
    const struct {
        const char* text;
        const char* line;
        int rows;
        const char* problem;
    } readings[] = {
        {"2048 cd/m2", "2048 cd/m2: EV 14.0 (ISO 100 reference)", 30, ""},
        {"２０４８ ｃｄ／ｍ²", "2048 cd/m2: EV 14.0 (ISO 100 reference)", 30, ""},  // full-width
        {"40,960 lux", "40,960 lux: EV 14.0 (ISO 100 reference)", 30, ""},
        {"EV 14", "EV 14.0 (ISO 100 reference)", 30, ""},
        {"2000 lux", "2000 lux: EV 9.6 (ISO 100 reference)", 41, ""},
        {"2000 lumen", "", 0, "Not a meter reading: type 2000 lux, 250 cd/m² or EV 11"},
        {"4,0960 lux", "", 0, "Digits are grouped in threes: 40,960 lux"},
        {"0 lux", "", 0, "A light is more than 0 lux or 0 cd/m²"},
        {"EV 120", "", 0, "An EV is from -100 to 100"},
        {"1234567890.123456789 lux", "", 0, "At most 18 digits"},
        {"EV 0.3", "EV 0.3 (ISO 100 reference)", 0,
         "No pair within a sixth of a stop at ISO 100. The nearest: F1.4 1/1, EV 1.0."},
        {"EV 1.25", "EV 1.3 (ISO 100 reference)", 0,
         "No pair within a sixth of a stop at ISO 100. The nearest: F1.4 1/1, EV 1.0; F1.7 1/1, EV 1.5."},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.text);
        Read(w, "2000 lux");
        ASSERT_GT(Rows(w).size(), 0);
        Read(w, QString::fromUtf8(r.text));
        EXPECT_EQ(w->TargetLine()->text(), QString::fromUtf8(r.line));
        EXPECT_EQ(Rows(w).size(), r.rows);
        EXPECT_EQ(w->Problem()->text(), QString::fromUtf8(r.problem));
        EXPECT_EQ(w->LightField()->text(), QString::fromUtf8(r.text)) << "kept as typed";
    }
    // At ISO 400, 2000 lux has its pairs at the other ISO speed.
    source.Set({kTv500, kAv56, kIso400});
    Read(w, "2000 lux");
    EXPECT_EQ(Rows(w).size(), 49);
    EXPECT_EQ(Rows(w).first(), "F1.4 1/1600 EV 9.7");
}

// The constants of the meter, beside the field, named in its tooltip; the
// current setting's light follows them too.
TEST_F(Companions, EquivalentsByTheMetersConstants) {
    TEquivalentsWindow* w = OpenEquivalents();
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkLight);
    EXPECT_TRUE(w->LightField()->toolTip().endsWith(
        "C = 250: E = 2.5 × 2^EV lux on the subject\nK = 12.5: L = 0.125 × 2^EV cd/m² from it"));
    QStringList offered;
    for (QComboBox* c : {w->IncidentChoice(), w->ReflectedChoice()})
        for (int i = 0; i < c->count(); ++i) offered << c->itemText(i);
    EXPECT_EQ(offered, (QStringList{"250", "320", "340", "12.5", "14"}));
    Read(w, "40960 lux");
    w->IncidentChoice()->setCurrentIndex(1);
    EXPECT_EQ(w->TargetLine()->text(), "40960 lux: EV 13.6 (ISO 100 reference)");
    EXPECT_TRUE(w->LightField()->toolTip().endsWith(
        "C = 320: E = 3.2 × 2^EV lux on the subject\nK = 12.5: L = 0.125 × 2^EV cd/m² from it"));
    Read(w, "2048 nit");
    EXPECT_EQ(w->TargetLine()->text(), "2048 nit: EV 14.0 (ISO 100 reference)");
    w->ReflectedChoice()->setCurrentIndex(1);
    EXPECT_EQ(w->TargetLine()->text(), "2048 nit: EV 13.8 (ISO 100 reference)");
    EXPECT_TRUE(w->LightField()->toolTip().endsWith("K = 14: L = 0.14 × 2^EV cd/m² from it"));
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkCurrentSetting);
    EXPECT_EQ(w->TargetLine()->text(),
              "EV 14.0 (ISO 100 reference): about 52000 lux on the subject, or 2300 cd/m² from it");
    EXPECT_EQ(w->TargetLine()->toolTip(),
              "C = 320: E = 3.2 × 2^EV lux on the subject\nK = 14: L = 0.14 × 2^EV cd/m² from it");
}

// The target, the scene, the reading and the constants last while the
// program runs: closed and opened again, the window is as it was.
TEST_F(Companions, EquivalentsKeepTheirTargetWhileTheProgramRuns) {
    TEquivalentsWindow* w = OpenEquivalents();
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkScene);
    w->SceneChoice()->setCurrentIndex(3);
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkLight);
    Read(w, "2000 lux");
    w->IncidentChoice()->setCurrentIndex(2);
    QTest::keyClick(w->Table(), Qt::Key_Escape);
    ASSERT_FALSE(w->isVisible());
    source.Set({kTv250, kAv56, kIso400});
    w->Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->TargetKind(), TEquivalentsWindow::tkLight);
    EXPECT_EQ(w->LightField()->text(), "2000 lux");
    EXPECT_EQ(w->IncidentChoice()->currentText(), "340");
    EXPECT_EQ(w->Heading()->text(), "At ISO 400, within a sixth of a stop of EV 9.2:");
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkScene);
    EXPECT_EQ(w->SceneChoice()->currentIndex(), 3);
}

// Ctrl+C copies the target's line, but in the reading's field, where it
// copies what is selected of the field's text.
TEST_F(Companions, EquivalentsCopyTheTargetsLine) {
    TEquivalentsWindow* w = OpenEquivalents();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(w->Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "EV 14.0 (ISO 100 reference): about 41000 lux on the subject, or 2000 cd/m² from it");
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkScene);
    w->SceneChoice()->setFocus();
    QTest::keyClick(w->SceneChoice(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "晴れ: EV 14.5 (ISO 100 reference)");
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkLight);
    Read(w, "2000 lux");
    w->LightField()->selectAll();
    QTest::keyClick(w->LightField(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "2000 lux");
    QTest::keyClick(w->Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "2000 lux: EV 9.6 (ISO 100 reference)");
    // A reading refused has no line: the clipboard keeps what it held.
    Read(w, "2000 lumen");
    QTest::keyClick(w->Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "2000 lux: EV 9.6 (ISO 100 reference)");
}

// Every control is named and reached by Tab, from the target down to the
// table; what a target does not use is not in the way.
TEST_F(Companions, EquivalentsControlsAreNamedAndReachedByTab) {
    TEquivalentsWindow* w = OpenEquivalents();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto tabbing = [&] {
        QStringList names;
        w->TargetChoice()->setFocus();
        for (QWidget* at = w->focusWidget(); names.size() < 8; at = w->focusWidget()) {
            names << (at ? at->accessibleName() : QString());
            QTest::keyClick(at, Qt::Key_Tab);
            if (w->focusWidget() == w->TargetChoice()) break;
        }
        return names;
    };
    EXPECT_EQ(tabbing(), (QStringList{"Target", "Equivalent exposures"}));
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkScene);
    EXPECT_EQ(tabbing(), (QStringList{"Target", "Scene", "Equivalent exposures"}));
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkLight);
    EXPECT_EQ(tabbing(), (QStringList{"Target", "Meter reading", "Incident-light constant C",
                                      "Reflected-light constant K", "Equivalent exposures"}));
    // The labels are spoken without their mnemonics.
    EXPECT_EQ(LabelName(w->TargetChoice()), "Target:");
    EXPECT_EQ(LabelName(w->SceneChoice()), "Scene:");
    EXPECT_EQ(LabelName(w->LightField()), "Reading:");
}

// Tabbed to, the reading's field selects its text to be typed over, once
// it has the focus; a key typed before that loses nothing.
TEST_F(Companions, EquivalentsReadingTabbedToIsSelected) {
    TEquivalentsWindow* w = OpenEquivalents();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkLight);
    Read(w, "2000 lux");
    w->TargetChoice()->setFocus();
    QTest::keyClick(w->TargetChoice(), Qt::Key_Tab);
    ASSERT_TRUE(w->LightField()->hasFocus());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(w->LightField()->selectedText(), "2000 lux");
    QTest::keyClicks(w->LightField(), "40960 lux");
    EXPECT_EQ(w->LightField()->text(), "40960 lux");
    // Typed at once, before the field has selected anything.
    w->TargetChoice()->setFocus();
    QTest::keyClick(w->TargetChoice(), Qt::Key_Tab);
    QTest::keyClick(w->LightField(), Qt::Key_Backspace);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(w->LightField()->text(), "40960 lu");
    EXPECT_EQ(w->LightField()->selectedText(), "");
}

// In Japanese: the target's line and what is said, with the scenes as
// they are.
TEST_F(Companions, EquivalentsInJapanese) {
    InstallTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    TEquivalentsWindow* w = OpenEquivalents();
    EXPECT_EQ(w->TargetLine()->text(), QStringLiteral("EV 14.0（ISO 100 基準）：被写体の照度 約 41000 lx、輝度 約 2000 cd/m²"));
    Heard heard;
    w->TargetChoice()->setCurrentIndex(TEquivalentsWindow::tkScene);
    EXPECT_EQ(w->TargetLine()->text(), QStringLiteral("晴れ：EV 14.5（ISO 100 基準）"));
    EXPECT_EQ(Told(heard), QStringList{QStringLiteral("晴れ：EV 14.5、29 通り")});
    w->SceneChoice()->setCurrentIndex(0);
    EXPECT_EQ(w->Problem()->text(),
              QStringLiteral("ISO 100 では届きません（最も低い組み合わせでも EV 1.0）。ISO 140、200〜51200 なら届きます。"));
    EXPECT_EQ(LabelName(w->TargetChoice()), QStringLiteral("基準："));
    InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
