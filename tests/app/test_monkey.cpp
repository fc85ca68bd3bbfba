// SPDX-License-Identifier: MIT
// Twenty thousand random actions of a user on the real window, headless and
// in process, from a fixed seed: after each one the result labels show what
// the arithmetic gives for the lists' selections, and no list is without one;
// the link opens exactly as often as it is clicked or, tabbed to, activated.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWheelEvent>

#include <random>

#include "app/untMain.h"
#include "calc/Exposure.h"
#include "tests/support/Events.h"
#include "tests/support/UrlCatcher.h"

namespace {

constexpr int kActions = 20000;
constexpr unsigned kSeed = 20261216;

// Draws from a single random engine, so the sequence of draws is the test case: one more or one
// fewer call of Pick in an action changes what follows it.
class Monkey {
public:
    explicit Monkey(TfrmMain& form) : FForm(form), FRandom(kSeed) {}

    // One action; returns what it was, for the failure message.
    QString Act() {
        // Drawn before the action is chosen, so tab, hover and link actions use up this draw too
        // although they ignore the list.
        TListBox* list = AnyList();
        // Of the ten outcomes 8 and 9 go to the default, so it comes up twice as often as a single
        // case.
        switch (Pick(10)) {
            case 0: return Click(list, {});
            case 1: return Click(list, Qt::ControlModifier);
            case 2: {
                static const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home,  Qt::Key_End,
                                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return};
                static const Qt::KeyboardModifiers mods[] = {{}, Qt::ControlModifier, Qt::ShiftModifier};
                // Taken before the key is sent, because the key may move the focus, and the test
                // for the link below needs the widget that received it. The list stands in when
                // nothing has the focus.
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : list;
                // The bounds 8 and 3 must match the lengths of keys and mods.
                const Qt::Key key = keys[Pick(8)];
                const Qt::KeyboardModifiers mod = mods[Pick(3)];
                QTest::keyClick(target, key, mod);
                // Tabbed to, the link opens with Space or Enter.
                if (target == FForm.lblUrl && (key == Qt::Key_Space || key == Qt::Key_Return) && mod == Qt::NoModifier)
                    ++LinkClicks;
                return QStringLiteral("key %1 mods %2 on %3").arg(key).arg(int(mod)).arg(target->objectName());
            }
            case 3: {
                const bool back = Pick(2);
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &FForm;
                QTest::keyClick(target, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                return QStringLiteral("tab");
            }
            case 4: {
                const QPoint at = AnyPoint(list->viewport());
                // Qt counts wheel angles in eighths of a degree, so 120 is one 15-degree notch; a
                // positive delta turns away from the user.
                const int delta = Pick(2) ? 120 : -120;
                QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(list->viewport(), &wheel);
                return QStringLiteral("wheel %1 on %2").arg(delta).arg(list->objectName());
            }
            case 5:
            case 6: {
                TCuLabel* labels[] = {FForm.CuLabel1, FForm.CuLabel2, FForm.CuLabel3,
                                      FForm.lblEV,    FForm.lblCom,   FForm.lblUrl};
                TCuLabel* label = labels[Pick(6)];
                // Enter and leave are drawn independently of earlier hovers, so a label can get
                // two enters in a row, or a leave with no enter before it.
                if (Pick(2)) SendEnter(label, AnyPoint(label));
                else SendLeave(label);
                return QStringLiteral("hover %1").arg(label->objectName());
            }
            case 7: {
                QTest::mouseClick(FForm.lblUrl, Qt::LeftButton, {}, AnyPoint(FForm.lblUrl));
                ++LinkClicks;
                return QStringLiteral("link");
            }
            default: return Click(list, Pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    // Openings expected so far, raised by a click on the link and by an unmodified Space or Return
    // while it has the focus; the test compares it with the caught URLs at the end.
    int LinkClicks = 0;

private:
    // The distribution includes both ends, hence n - 1: Pick(3) gives 0, 1 or 2. n must be at
    // least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    TListBox* AnyList() {
        TListBox* lists[] = {FForm.LstTV, FForm.LstAV, FForm.LstISO};
        return lists[Pick(3)];
    }
    // Stays inside the widget: a width of 200 gives x from 0 to 199. The widget needs a width and
    // height above zero.
    QPoint AnyPoint(QWidget* w) { return QPoint(Pick(w->width()), Pick(w->height())); }
    QString Click(TListBox* list, Qt::KeyboardModifiers mods) {
        const QPoint at = AnyPoint(list->viewport());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, at);
        return QStringLiteral("click %1,%2 mods %3 on %4").arg(at.x()).arg(at.y()).arg(int(mods)).arg(list->objectName());
    }

    TfrmMain& FForm;
    std::mt19937 FRandom;
};

TEST(Monkey, TwentyThousandActionsKeepTheResultTrue) {
    UrlCatcher catcher;
    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    ASSERT_TRUE(form) << error.toStdString();
    form->show();
    form->activateWindow();
    // Without an active window no widget has the keyboard focus, and the key actions would fall
    // back to their substitute targets.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const std::string separator = QLocale().decimalPoint().toStdString();

    Monkey monkey(*form);
    for (int n = 0; n < kActions; ++n) {
        const QString action = monkey.Act();
        QApplication::processEvents();  // what the event loop does next, such as putting a selection back
        const int i = form->LstTV->ItemIndex(), j = form->LstAV->ItemIndex(), k = form->LstISO->ItemIndex();
        // Comes before the sum, which needs three real indices. ASSERT stops at the first bad
        // action, so n and the text name the one that broke the state.
        ASSERT_TRUE(i >= 0 && j >= 0 && k >= 0) << "after action " << n << ": " << action.toStdString();
        const Extended sum = ExposureSum(i, j, k);
        ASSERT_EQ(form->lblEV->Caption().toStdString(), EvCaption(sum, separator))
            << "after action " << n << ": " << action.toStdString();
        ASSERT_EQ(form->lblCom->Caption().toStdString(), SceneCaption(sum))
            << "after action " << n << ": " << action.toStdString();
    }
    EXPECT_EQ(catcher.urls.size(), monkey.LinkClicks);
    for (const QUrl& url : catcher.urls) EXPECT_EQ(url.toString(), form->lblUrl->Caption());
}

}  // namespace
