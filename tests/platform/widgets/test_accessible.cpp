// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QAccessible>
#include <QLocale>
#include <QWidget>

#include <utility>

#include "platform/widgets/Accessible.h"
#include "platform/widgets/Announce.h"
#include "platform/widgets/CustomLabel.h"
#include "platform/widgets/Form.h"
#include "tests/support/Heard.h"

namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

TEST(LabelAccessible, ACaptionIsAStaticTextWithItsText) {
    QWidget window;
    auto* label = new TCustomLabel(&window);
    label->SetCaption(QStringLiteral("EV 14.0"));
    QAccessibleInterface* a = Of(label);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), "EV 14.0");
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->characterCount(), 7);
    EXPECT_EQ(text->text(0, 7), "EV 14.0");
    EXPECT_EQ(text->text(3, 5), "14");
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end), "14.0");
    EXPECT_EQ(a->actionInterface()->actionNames(), QStringList());
    EXPECT_EQ(a->parent(), Of(&window));
}

TEST(LabelAccessible, AClickableLabelIsALinkThatCanBePressed) {
    TCustomLabel label;
    label.SetCaption(QStringLiteral("https://example.com/"));
    int clicks = 0;
    QObject::connect(&label, &TCustomLabel::OnClick, [&] { ++clicks; });
    QAccessibleInterface* a = Of(&label);
    EXPECT_EQ(a->role(), QAccessible::Link);
    EXPECT_EQ(a->text(QAccessible::Name), "https://example.com/");
    ASSERT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    label.SetEnabled(false);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

// A name of its own names a label in place of its caption, as a link is
// named for what it opens; its text stays the caption.
TEST(LabelAccessible, ANameOfItsOwnTakesThePlaceOfTheCaption) {
    TCustomLabel label;
    label.SetCaption(QStringLiteral("https://example.com/"));
    label.setAccessibleName(QStringLiteral("Home page"));
    label.setAccessibleDescription(QStringLiteral("https://example.com/"));
    QAccessibleInterface* a = Of(&label);
    EXPECT_EQ(a->text(QAccessible::Name), "Home page");
    EXPECT_EQ(a->text(QAccessible::Description), "https://example.com/");
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), "https://example.com/");
    label.setAccessibleName(QString());
    EXPECT_EQ(a->text(QAccessible::Name), "https://example.com/");
}

// A label's own locale is its text's language, one run over the caption;
// a label that takes its parent's says nothing of it.
TEST(LabelAccessible, ALocaleOfItsOwnIsItsTextsLanguage) {
    QWidget window;
    window.setLocale(QLocale(QLocale::German, QLocale::Germany));
    auto* label = new TCustomLabel(&window);
    label->SetCaption(QStringLiteral("晴れ"));
    QAccessibleTextInterface* text = Of(label)->textInterface();
    const struct {
        QLocale locale;
        const char* attributes;
    } cases[] = {{QLocale(QLocale::Japanese, QLocale::Japan), "language:ja;"},
                 {QLocale(QLocale::English, QLocale::UnitedKingdom), "language:en-GB;"}};
    for (const auto& c : cases) {
        label->setLocale(c.locale);
        int start = -1, end = -1;
        EXPECT_EQ(text->attributes(1, &start, &end), c.attributes);
        EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
    }
    label->unsetLocale();
    int start = -1, end = -1;
    EXPECT_EQ(text->attributes(0, &start, &end), QString());
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
}

TEST(FormAccessible, AFormIsAWindowNamedByItsCaption) {
    TForm form;
    form.SetCaption(QStringLiteral("Lumeno  Ver1.00"));
    // Shown, as the program's window is: from Qt 6.11 on, a window is named
    // by its native window's title, which it has once shown.
    form.show();
    QAccessibleInterface* a = Of(&form);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Window);
    EXPECT_EQ(a->text(QAccessible::Name), "Lumeno  Ver1.00");
}

// A label's hint is its tooltip and what assistive technology is told as
// its description.
TEST(LabelAccessible, TheHintIsTheTooltipAndTheDescription) {
    TCustomLabel label;
    label.SetCaption(QStringLiteral("晴れ"));
    QAccessibleInterface* a = Of(&label);
    EXPECT_EQ(a->text(QAccessible::Description), QString());
    label.SetHint(QStringLiteral("sunny"));
    EXPECT_EQ(label.Hint(), "sunny");
    EXPECT_EQ(label.toolTip(), "sunny");
    EXPECT_EQ(a->text(QAccessible::Description), "sunny");
    EXPECT_EQ(a->text(QAccessible::Name), "晴れ");
    label.SetHint(QString());
    EXPECT_EQ(a->text(QAccessible::Description), QString());
}

// An announcement shows the window's one notice, hidden on screen, to
// assistive technology as a notification named by the message; nothing is
// made while no assistive technology listens.
TEST(Announce, TheWindowsNoticeShowsTheMessage) {
    QWidget window;
    auto* label = new TCustomLabel(&window);
    const int children = window.children().size();
    Announce(label, QStringLiteral("unheard"));
    EXPECT_EQ(window.children().size(), children);
    Heard heard;
    Announce(label, QStringLiteral("EV 13.7, bright overcast"));
    Announce(&window, QString());
    Announce(&window, QStringLiteral("Result copied"));
    const QList<HeardEvent> shown = heard.Of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].role, QAccessible::Notification);
    EXPECT_EQ(shown[0].name, "EV 13.7, bright overcast");
    EXPECT_EQ(shown[1].name, "Result copied");
    EXPECT_EQ(shown[1].object, shown[0].object);
    EXPECT_EQ(window.children().size(), children + 1);
    auto* notice = qobject_cast<QWidget*>(shown[0].object);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->parentWidget(), &window);
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Of(&window)->indexOfChild(Of(notice)), Of(&window)->childCount() - 1);
}

TEST(LabelAccessible, TheNameFollowsTheCaption) {
    TCustomLabel label;
    label.SetCaption(QStringLiteral("EV 14.0"));
    QAccessibleInterface* a = Of(&label);
    label.SetCaption(QStringLiteral("EV 13.7"));
    EXPECT_EQ(a->text(QAccessible::Name), "EV 13.7");
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), "EV 13.7");
}

}  // namespace
