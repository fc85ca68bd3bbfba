// SPDX-License-Identifier: MIT
// The companion windows driven through a stand-in of the main window's
// setting: the long exposure and its timer, the equivalents' choice, and
// what both share (placement, closing); headless, in process.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/Equivalents.h"
#include "app/ExposureSource.h"
#include "app/LongExposure.h"
#include "app/MainMenu.h"
#include "app/Translations.h"
#include "app/untMain.h"
#include "calc/EvTables.h"
#include "tests/support/Heard.h"

namespace {

// Table indices of the settings used here.
constexpr int kTv500 = 27, kTv250 = 23, kAv56 = 14, kAv67 = 16, kIso100 = 36, kIso400 = 28, kIso25600 = 4;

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
        InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
        owner.SetClientWidth(240);
        owner.SetClientHeight(360);
        owner.move(300, 100);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    TLongExposureWindow* OpenLongExposure() {
        auto* w = new TLongExposureWindow(&owner, &source);
        w->SetClock([this] { return now; });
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
    // The name assistive technology reads for the label of a control.
    static QString LabelName(QWidget* control) {
        for (QLabel* l : control->window()->findChildren<QLabel*>())
            if (l->buddy() == control) return l->accessibleName();
        return {};
    }
    // Answers the question the window is about to ask.
    void Answer(QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            box->button(button)->click();
        });
    }
    TForm owner;
    TStandInSource source;
    std::chrono::nanoseconds now = std::chrono::hours(100);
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
    EXPECT_EQ(w->Countdown()->text(), "3 s left");
    EXPECT_EQ(w->Ticker()->interval(), 500);
    // Late by a second and a half, as on a busy machine: the deadline
    // tells what is left.
    now += milliseconds(2000);
    w->Tick();
    EXPECT_EQ(w->Countdown()->text(), "1 s left");
    EXPECT_EQ(w->Ticker()->interval(), 500);
    // Filters changed while it counts leave the count as it was.
    Type(w, 0, "ND8");
    EXPECT_TRUE(w->Counting());
    now += milliseconds(499);
    w->Tick();
    EXPECT_EQ(w->Countdown()->text(), "1 s left");
    EXPECT_EQ(w->Ticker()->interval(), 1);
    EXPECT_EQ(finished, 0);
    now += milliseconds(1);
    w->Tick();
    EXPECT_FALSE(w->Counting());
    EXPECT_FALSE(w->Ticker()->isActive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(w->Countdown()->text(), "Exposure finished: 2.5 s, 1/500 with ND1250");
    EXPECT_EQ(w->TimerButton()->text(), "&Start");
    // Stopped by hand, it ends without finishing.
    w->StartTimer();
    EXPECT_EQ(w->Countdown()->text(), "1 s left");
    QTest::keyClick(w->TimerButton(), Qt::Key_Space);
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(w->Countdown()->text(), "");
    EXPECT_EQ(finished, 1);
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
