// SPDX-License-Identifier: MIT
#include "app/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>

#include <utility>

#include "app/Equivalents.h"
#include "app/ListsSource.h"
#include "app/LongExposure.h"
#include "app/untMain.h"

namespace {
const QKeySequence kEquivalentsKey(Qt::CTRL | Qt::Key_E);
const QKeySequence kLongExposureKey(Qt::CTRL | Qt::Key_L);
const QKeySequence kMenuKey(Qt::SHIFT | Qt::Key_F10);
// Ctrl+Q, the desktops' Quit key, whatever the platform's theme reports.
const QKeySequence kQuitKey(Qt::CTRL | Qt::Key_Q);
}  // namespace

TMainMenu::TMainMenu(TfrmMain* form) : QObject(form), FForm(form) {
    setObjectName(QStringLiteral("mainMenu"));
    // Right-click on any control comes here: none of them has a menu of
    // its own, and the window sees what they leave. So does the Menu key, at
    // the control that has the focus, and Shift+F10 does what it does.
    form->installEventFilter(this);
    connect(new QShortcut(kMenuKey, form), &QShortcut::activated, this, &TMainMenu::PopupAtFocus);
    // These work in the companion windows as well; a key held down opens
    // its window once.
    auto* equivalents = new QShortcut(kEquivalentsKey, form, nullptr, nullptr, Qt::ApplicationShortcut);
    equivalents->setAutoRepeat(false);
    connect(equivalents, &QShortcut::activated, this, [this] { PresentOnKeyUp(MakeEquivalents(), Qt::Key_E); });
    auto* longExposure = new QShortcut(kLongExposureKey, form, nullptr, nullptr, Qt::ApplicationShortcut);
    longExposure->setAutoRepeat(false);
    connect(longExposure, &QShortcut::activated, this, [this] { PresentOnKeyUp(MakeLongExposure(), Qt::Key_L); });
    connect(new QShortcut(kQuitKey, form, nullptr, nullptr, Qt::ApplicationShortcut), &QShortcut::activated, form,
            &QWidget::close);
}

QMenu* TMainMenu::Menu() {
    if (FMenu) return FMenu;
    FMenu = new QMenu(FForm);
    FMenu->setObjectName(QStringLiteral("contextMenu"));
    FMenu->setToolTipsVisible(true);
    // The keys are the window's own; in the menu they are shown.
    FEquivalentsAction = FMenu->addAction(tr("&Equivalent exposures…"), this, &TMainMenu::ShowEquivalents);
    FEquivalentsAction->setShortcut(kEquivalentsKey);
    FLongExposureAction = FMenu->addAction(tr("&Long exposure…"), this, &TMainMenu::ShowLongExposure);
    FLongExposureAction->setShortcut(kLongExposureKey);
    FCopyAction = FMenu->addAction(tr("&Copy result"), FForm, &TfrmMain::CopyResult);
    FCopyAction->setShortcut(QKeySequence::Copy);
    FKeepOnTopAction = FMenu->addAction(tr("&Keep on top"));
    FKeepOnTopAction->setCheckable(true);
    FKeepOnTopAction->setChecked(KeepOnTop());
    if (!KeepOnTopOffered()) {
        FKeepOnTopAction->setEnabled(false);
        FKeepOnTopAction->setToolTip(tr("Wayland lets no window keep itself above the others"));
    }
    connect(FKeepOnTopAction, &QAction::toggled, this, &TMainMenu::SetKeepOnTop);
    FMenu->addSeparator();
    FAboutAction = FMenu->addAction(tr("&About Lumeno"), this, &TMainMenu::ShowAbout);
    FQuitAction = FMenu->addAction(tr("&Quit"), FForm, &QWidget::close);
    FQuitAction->setShortcut(kQuitKey);
    return FMenu;
}

bool TMainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (FPendingKey && (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress)) {
        // The key that opens the window has come up, or another went down
        // first: the window shows before anything else is typed.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && (event->type() == QEvent::KeyPress || key->key() == FPendingKey)) {
            qApp->removeEventFilter(this);
            FPendingKey = 0;
            if (const QPointer<TCompanionWindow> window = std::exchange(FPending, nullptr)) window->Present();
        }
        return false;
    }
    if (watched != FForm || event->type() != QEvent::ContextMenu) return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    Popup(request->pos(), request->reason() == QContextMenuEvent::Keyboard);
    return true;
}

void TMainMenu::Popup(const QPoint& at, bool fromKeyboard) {
    QMenu* menu = Menu();
    menu->popup(FForm->mapToGlobal(at));
    // Opened from the keyboard, the menu starts on its first item, as menus
    // do on other desktops: a screen reader says the menu and that item at
    // once, and Enter chooses it. Opened by the pointer, none is current.
    if (!fromKeyboard) return;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
        menu->setActiveAction(action);
        break;
    }
}

void TMainMenu::PopupAtFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != FForm) focus = FForm;
    // Where the Menu key opens a control's menu: at its cursor, or its
    // current item.
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

TExposureSource* TMainMenu::Source() {
    if (!FSource) FSource = new TListsSource(FForm);
    return FSource;
}

TCompanionWindow* TMainMenu::MakeEquivalents() {
    if (!FEquivalents) FEquivalents = new TEquivalentsWindow(FForm, Source());
    return FEquivalents;
}

void TMainMenu::ShowEquivalents() { MakeEquivalents()->Present(); }

TEquivalentsWindow* TMainMenu::Equivalents() const { return FEquivalents; }

TCompanionWindow* TMainMenu::MakeLongExposure() {
    if (!FLongExposure) FLongExposure = new TLongExposureWindow(FForm, Source());
    return FLongExposure;
}

void TMainMenu::ShowLongExposure() { MakeLongExposure()->Present(); }

void TMainMenu::PresentOnKeyUp(TCompanionWindow* window, int key) {
    // Made while the key is down, shown once it is up: a screen reader has
    // taken in the key by then, and follows the new window and its focus as
    // they come. Orca 48 takes in a window that is there while it still
    // handles the key that opened it, and then follows its focus without a
    // word.
    if (!FPendingKey) qApp->installEventFilter(this);
    FPending = window;
    FPendingKey = key;
}

TLongExposureWindow* TMainMenu::LongExposure() const { return FLongExposure; }

QMessageBox* TMainMenu::About() const { return FAbout; }

bool TMainMenu::KeepOnTop() const { return FForm->FormStyle() == TForm::fsStayOnTop; }

void TMainMenu::SetKeepOnTop(bool on) {
    if (on != KeepOnTop()) FForm->SetFormStyle(on ? TForm::fsStayOnTop : TForm::fsNormal);
    for (TCompanionWindow* companion : FForm->findChildren<TCompanionWindow*>(Qt::FindDirectChildrenOnly))
        SetStaysOnTop(companion, on);
    if (FKeepOnTopAction) FKeepOnTopAction->setChecked(on);
}

bool TMainMenu::KeepOnTopOffered() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TMainMenu::ShowAbout() {
    if (!FAbout) {
        const QString address = FForm->lblUrl->Caption().toHtmlEscaped();
        const QString text =
            QStringLiteral("<p><b>Lumeno</b> %1</p><p>%2</p><p>%3</p><p><a href=\"%4\">%4</a></p>")
                .arg(QStringLiteral(LUMENO_VERSION_TEXT),
                     tr("The exposure value of an ISO speed, an aperture and a shutter speed, "
                        "with the kind of scene that has that brightness."),
                     tr("Released under the MIT licence."), address);
        FAbout = new QMessageBox(QMessageBox::NoIcon, tr("About Lumeno"), text, QMessageBox::Ok, FForm);
        FAbout->setObjectName(QStringLiteral("about"));
        FAbout->setTextFormat(Qt::RichText);
        FAbout->setIconPixmap(MainIcon().pixmap(64, 64));
        FAbout->setAttribute(Qt::WA_DeleteOnClose);
    }
    FAbout->open();
    FAbout->raise();
    FAbout->activateWindow();
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_MainMenu.cpp"
