// SPDX-License-Identifier: MIT
// The companion windows driven through a stand-in of the main window's
// setting: the long exposure and its timer, the equivalents' choice, and
// what both share (placement, closing); headless, in process.
#include <gtest/gtest.h>

#include "tests/support/Heard.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/Equivalents.h"
#include "app/ExposureSource.h"
#include "app/LongExposure.h"
#include "app/MainMenu.h"
#include "app/Translations.h"
#include "app/untMain.h"
#include "calc/EvTables.h"
#include "calc/Format.h"

namespace {

// Table indices of the settings used here.
constexpr int kTv500 = 27, kTv250 = 23, kAv56 = 14, kIso100 = 36;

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

class Companions : public ::testing::Test {
protected:
    void SetUp() override {
        SetEvTables();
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
    // Puts a marking in a filter field, as an input method would, and
    // presses Enter.
    void Type(TLongExposureWindow* w, int field, const QString& text) {
        QLineEdit* edit = w->Filter(field)->lineEdit();
        edit->setFocus();
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The name assistive technology reads for the label of a control.
    static QString LabelName(QWidget* control) {
        for (QLabel* l : control->window()->findChildren<QLabel*>())
            if (l->buddy() == control) return l->accessibleName();
        return {};
    }
    // The window's size once its layout has followed every change.
    static QSize LaidOutSize(QWidget* w) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return w->size();
    }
    static QLabel* TimeLeft(TLongExposureWindow* w) { return w->findChild<QLabel*>(QStringLiteral("timeLeft")); }
    static QLabel* Counted(TLongExposureWindow* w) { return w->findChild<QLabel*>(QStringLiteral("counted")); }
    // What the window told assistive technology at once, in order.
    static QStringList Told(const Heard& heard) {
        QStringList told;
        for (const HeardEvent& e : heard.Of(QAccessible::ObjectShow)) told << e.name;
        return told;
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

TEST_F(Companions, TheTimeFollowsTheFiltersAndTheSetting) {
    TLongExposureWindow* w = OpenLongExposure();
    // The first field holds ND1000, and has the keyboard.
    EXPECT_EQ(w->Filter(0)->currentText(), "ND1000");
    EXPECT_TRUE(w->Filter(0)->hasFocus());
    EXPECT_EQ(w->TimeText(), "2.0 s");
    EXPECT_EQ(w->Stops()->text(), "9.97 stops");
    EXPECT_EQ(w->Camera()->text(), "set on the camera");
    // Its labels are spoken without their mnemonics.
    EXPECT_EQ(LabelName(w->Filter(0)), "Filter 1:");
    EXPECT_EQ(LabelName(w->Exponent()), "Film reciprocity exponent:");
    Type(w, 1, "ND8");
    EXPECT_EQ(w->TimeText(), "16 s");
    EXPECT_EQ(w->Stops()->text(), "12.97 stops");
    source.Set({kTv250, kAv56, kIso100});
    EXPECT_EQ(w->TimeText(), "32 s");
    EXPECT_EQ(w->Camera()->text(), "use Bulb");
    Type(w, 1, "");
    EXPECT_EQ(w->TimeText(), "4.0 s");
    // Full-width, as a Japanese input method types it.
    Type(w, 2, QStringLiteral("ＮＤ８"));
    EXPECT_EQ(w->FilterProblem(2)->text(), "");
    EXPECT_EQ(w->TimeText(), "32 s");
    // A list without a selection: nothing to show, nothing to time.
    source.Set({-1, kAv56, kIso100});
    EXPECT_EQ(w->TimeText(), "");
    EXPECT_FALSE(w->TimerButton()->isEnabled());
}

TEST_F(Companions, AMarkingNotReadOrTooDenseIsRefusedInPlace) {
    TLongExposureWindow* w = OpenLongExposure();
    Type(w, 1, "ND8");
    const struct {
        int field;
        const char* text;
        const char* problem;
    } cases[] = {
        {1, "ND1", "A factor is 2 or more"},
        {1, "3.000", "Not a filter marking: type ND1000, 3.0 or 10 stops"},
        {2, "7.0", "A density is from 0.1 to 6.0"},
        {2, "21 stops", "From 1 to 20 stops, whole or with a third"},
        {2, "18 stops", "More than 30 stops in all"},
    };
    for (const auto& c : cases) {
        Type(w, c.field, c.text);
        EXPECT_EQ(w->FilterProblem(c.field)->text(), c.problem) << c.text;
        EXPECT_EQ(w->Filter(c.field)->currentText(), c.text) << "kept as typed";
        EXPECT_EQ(w->TimeText(), "16 s") << c.text;
        EXPECT_EQ(w->Stops()->text(), "12.97 stops") << c.text;
    }
    // Mended, the message goes.
    Type(w, 2, "17 stops");
    EXPECT_EQ(w->FilterProblem(2)->text(), "");
    EXPECT_EQ(w->Stops()->text(), "29.97 stops");
}

TEST_F(Companions, FilmCorrectsTimesAboveASecond) {
    TLongExposureWindow* w = OpenLongExposure();
    Type(w, 1, "ND8");
    EXPECT_EQ(w->Metered()->text(), "");
    w->Exponent()->setValue(1.31);
    EXPECT_EQ(w->TimeText(), "38 s");
    EXPECT_EQ(w->Metered()->text(), "Metered 16 s, for the film 38 s");
    EXPECT_EQ(w->Camera()->text(), "use Bulb");
}

TEST_F(Companions, EnterAppliesAndStartsNothing) {
    TLongExposureWindow* w = OpenLongExposure();
    Type(w, 0, "ND1000");
    EXPECT_FALSE(w->Counting());
    EXPECT_FALSE(w->Ticker()->isActive());
    EXPECT_TRUE(w->isVisible());
}

// The count reads the test's clock: no real time passes.
TEST_F(Companions, TheTimerCountsTheTimeToGiveDown) {
    using namespace std::chrono;
    TLongExposureWindow* w = OpenLongExposure();
    Type(w, 0, "ND1250");  // 2.5 s at 1/500
    int finished = 0;
    QObject::connect(w, &TLongExposureWindow::Finished, [&] { ++finished; });
    w->TimerButton()->setFocus();
    QTest::keyClick(w->TimerButton(), Qt::Key_Space);
    ASSERT_TRUE(w->Counting());
    EXPECT_EQ(w->TimerButton()->text(), "S&top");
    EXPECT_EQ(TimeLeft(w)->text(), "3 s left");
    EXPECT_EQ(Counted(w)->text(), "");
    EXPECT_EQ(w->Ticker()->interval(), 500);
    // Late by a second and a half, as on a busy machine: the deadline
    // tells what is left.
    Pass(milliseconds(2000));
    w->Tick();
    EXPECT_EQ(TimeLeft(w)->text(), "1 s left");
    EXPECT_EQ(w->Ticker()->interval(), 500);
    // Filters changed while it counts leave the count as it was.
    Type(w, 0, "ND8");
    EXPECT_TRUE(w->Counting());
    Pass(milliseconds(499));
    w->Tick();
    EXPECT_EQ(TimeLeft(w)->text(), "1 s left");
    EXPECT_EQ(w->Ticker()->interval(), 1);
    EXPECT_EQ(finished, 0);
    Pass(milliseconds(1));
    w->Tick();
    EXPECT_FALSE(w->Counting());
    EXPECT_FALSE(w->Ticker()->isActive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TimeLeft(w)->text(), "Exposure finished");
    EXPECT_EQ(Counted(w)->text(), "2.5 s at 1/500 with ND1250");
    EXPECT_EQ(w->TimerButton()->text(), "&Start");
    // Stopped by hand, it ends without finishing.
    w->StartTimer();
    EXPECT_EQ(TimeLeft(w)->text(), "1 s left");
    EXPECT_EQ(Counted(w)->text(), "");
    QTest::keyClick(w->TimerButton(), Qt::Key_Space);
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(TimeLeft(w)->text(), "");
    EXPECT_EQ(finished, 1);
}

// A laptop that sleeps through part of an exposure: the count keeps to the
// time that really passed, which the boot-time clock has and the monotonic
// clock lacks.
TEST_F(Companions, TheCountKeepsTheTimeSlept) {
    using namespace std::chrono;
    TLongExposureWindow* w = OpenLongExposure();
    Type(w, 0, "ND500000");
    ASSERT_EQ(w->TimeText(), "16 min 40 s");
    int finished = 0;
    QObject::connect(w, &TLongExposureWindow::Finished, [&] { ++finished; });
    w->StartTimer();
    Pass(seconds(1));
    w->Tick();
    EXPECT_EQ(TimeLeft(w)->text(), "16 min 39 s left");
    // Asleep for ten minutes: the first tick after shows what is left.
    Sleep(minutes(10));
    w->Tick();
    EXPECT_EQ(TimeLeft(w)->text(), "6 min 39 s left");
    EXPECT_EQ(w->Ticker()->interval(), 1000);
    // Asleep for twenty: the next tick ends the count.
    Pass(seconds(1));
    w->Tick();
    Sleep(minutes(20));
    w->Tick();
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TimeLeft(w)->text(), "Exposure finished");
}

// The count is as large as the result, and says what it counts once the
// window shows another exposure; the window keeps its size throughout.
TEST_F(Companions, TheCountIsLargeAndSaysWhatItCounts) {
    using namespace std::chrono;
    source.Set({TvIndex("1/1"), kAv56, kIso100});
    TLongExposureWindow* w = OpenLongExposure();
    Type(w, 0, "ND8");
    ASSERT_EQ(w->TimeText(), "8.0 s");
    const QSize size = LaidOutSize(w);
    Heard heard;
    w->StartTimer();
    EXPECT_EQ(TimeLeft(w)->text(), "8 s left");
    EXPECT_EQ(TimeLeft(w)->font().pointSizeF(), w->Time()->font().pointSizeF());
    EXPECT_EQ(TimeLeft(w)->font().bold(), w->Time()->font().bold());
    EXPECT_EQ(LaidOutSize(w), size);
    // Changed as a photographer does between frames: another filter, a
    // shutter speed chosen in the main window, then back to what counts.
    const struct {
        std::function<void()> change;
        const char* time;
        const char* counted;
    } steps[] = {
        {[&] { Type(w, 0, "ND16"); }, "16 s", "counting 8.0 s at 1/1 with ND8"},
        {[&] { source.Set({kTv250, kAv56, kIso100}); }, "1/16", "counting 8.0 s at 1/1 with ND8"},
        {[&] { Type(w, 0, "ND8"); }, "1/31", "counting 8.0 s at 1/1 with ND8"},
        {[&] { source.Set({TvIndex("1/1"), kAv56, kIso100}); }, "8.0 s", ""},
        // The same time through other filters is another exposure.
        {[&] {
             Type(w, 0, "ND2");
             Type(w, 1, "ND4");
         },
         "8.0 s", "counting 8.0 s at 1/1 with ND8"},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(w->TimeText(), step.time);
        EXPECT_EQ(Counted(w)->text(), QString::fromUtf8(step.counted)) << step.time;
        EXPECT_EQ(TimeLeft(w)->text(), "8 s left");
        EXPECT_EQ(LaidOutSize(w), size) << step.time;
    }
    // Ctrl+R tells the time left with what it is of.
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    Pass(seconds(8));
    w->Tick();
    EXPECT_EQ(TimeLeft(w)->text(), "Exposure finished");
    EXPECT_EQ(Counted(w)->text(), "8.0 s at 1/1 with ND8");
    EXPECT_EQ(LaidOutSize(w), size);
    const QStringList told = Told(heard);
    for (const char* phrase : {"Timer started: 8.0 s", "16 s, set on the camera, counting 8.0 s at 1/1 with ND8",
                               "8 s left, counting 8.0 s at 1/1 with ND8", "Exposure finished: 8.0 s, 1/1 with ND8"})
        EXPECT_TRUE(told.contains(QString::fromUtf8(phrase))) << phrase << "\n" << told.join('\n').toStdString();
}

// The question asked on closing while it counts goes once the count ends:
// the window stays, showing the end.
TEST_F(Companions, TheCloseQuestionGoesWhenTheCountEnds) {
    using namespace std::chrono;
    TLongExposureWindow* w = OpenLongExposure();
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
    EXPECT_EQ(TimeLeft(w)->text(), "Exposure finished");
    // Asked again, now that nothing counts, it closes without a question.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Companions, TheTimerIsOfferedUpToADay) {
    TLongExposureWindow* w = OpenLongExposure();
    Type(w, 0, "ND43200000");
    EXPECT_TRUE(w->TimerButton()->isEnabled());
    EXPECT_EQ(w->TimeText(), "24 h 0 min 0 s");
    Type(w, 0, "ND43200001");
    EXPECT_FALSE(w->TimerButton()->isEnabled());
}

// While it counts, closing asks first; No keeps the window and the count.
TEST_F(Companions, ClosingWhileCountingAsks) {
    TLongExposureWindow* w = OpenLongExposure();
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
    EXPECT_FALSE(w->Ticker()->isActive());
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

// The time's words in Japanese.
TEST_F(Companions, TheTimeInJapanese) {
    InstallTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    TLongExposureWindow* w = OpenLongExposure();
    EXPECT_EQ(w->TimeText(), QStringLiteral("2.0秒"));
    EXPECT_EQ(LabelName(w->Filter(2)), QStringLiteral("フィルター 3："));
    Type(w, 0, "ND100000");
    EXPECT_EQ(w->TimeText(), QStringLiteral("3分20秒"));
    Type(w, 0, "ND2000000");
    EXPECT_EQ(w->TimeText(), QStringLiteral("1時間6分40秒"));
    InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
