// SPDX-License-Identifier: MIT
#include "app/untMain.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>

#include "app/MainMenu.h"
#include "app/Translations.h"
#include "calc/Exposure.h"
#include "platform/widgets/Announce.h"
#include "util/Utils.h"

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(QWidget* parent) : TForm(parent) {
    // Where the desktop frames the window only once it is shown, the show
    // handler's placement is made again with the real frame.
    connect(this, &TForm::OnFramed, this, &TfrmMain::FormShow);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &TfrmMain::CopyResult);
    // The context menu and its keys; what they open is made when first asked for.
    new TMainMenu(this);
}

TfrmMain::~TfrmMain() {
    if (frmMain == this) frmMain = nullptr;
}

const TLayoutRegistry& MainLayoutClasses() {
    static const TLayoutRegistry classes = {&TCuLabel::staticMetaObject, &TListBox::staticMetaObject,
                                            &TSetting::staticMetaObject};
    return classes;
}

void InitMainResources() { Q_INIT_RESOURCE(lumeno); }

QIcon MainIcon() {
    InitMainResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 96, 128})
        icon.addFile(QStringLiteral(":/lumeno/icons/lumeno-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString MainLayoutText() {
    InitMainResources();
    QFile file(QStringLiteral(":/lumeno/untMain.lfm"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

std::unique_ptr<TfrmMain> CreateMainForm(const QString& layout, QString* error) {
    auto form = std::make_unique<TfrmMain>();
    frmMain = form.get();
    TLayoutError e;
    if (!ReadLayout(form.get(), layout, MainLayoutClasses(), &e)) {
        if (error) *error = e.ToString();
        return nullptr;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    form->ScaleForDisplay(screen ? int(std::lround(screen->logicalDotsPerInch())) : 96);
    // What each heading stands for: its tooltip, and the description of its
    // list. A screen reader names the list by the heading, with that meaning
    // where the heading does not say it itself ("AV, Aperture", "ISO speed"),
    // since on Tab it speaks a list's name but not its description.
    const struct {
        TListBox* list;
        TCuLabel* heading;
        const char* meaning;
    } columns[] = {{form->LstTV, form->CuLabel1, QT_TRANSLATE_NOOP("TfrmMain", "Shutter speed")},
                   {form->LstAV, form->CuLabel2, QT_TRANSLATE_NOOP("TfrmMain", "Aperture")},
                   {form->LstISO, form->CuLabel3, QT_TRANSLATE_NOOP("TfrmMain", "ISO speed")}};
    for (const auto& c : columns) {
        const QString caption = c.heading->Caption();
        const QString meaning = QCoreApplication::translate("TfrmMain", c.meaning);
        //: A list's name for screen readers: its heading, then what the heading stands for.
        const QString named = TfrmMain::tr("%1, %2").arg(caption, meaning);
        c.list->setAccessibleName(meaning.contains(caption) ? meaning : named);
        c.list->setAccessibleDescription(meaning);
        c.heading->SetHint(meaning);
    }
    // The scenes are Japanese whatever the desktop's language: assistive
    // technology is told so, for a screen reader to read them with a
    // Japanese voice.
    form->lblCom->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    // The link is named for what it opens; its address is its description.
    form->lblUrl->setAccessibleName(TfrmMain::tr("Lumeno's home page"));
    form->lblUrl->setAccessibleDescription(form->lblUrl->Caption());
    form->DoCreate();
    return form;
}

void TfrmMain::FormCreate(QObject*) {
    SetEvTables();
    const std::string separator = DecimalSeparator();
    for (const TEvItem& item : TvTable) LstTV->AddItem(QString::fromStdString(TvListText(item)));
    for (const TEvItem& item : AvTable) LstAV->AddItem(QString::fromStdString(AvListText(item, separator)));
    for (const TEvItem& item : IsoTable) LstISO->AddItem(QString::fromStdString(IsoListText(item)));
    LstTV->SetItemIndex(27);   // 1/500
    LstAV->SetItemIndex(14);   // F5.6
    LstISO->SetItemIndex(36);  // ISO 100
    LstTVClick(nullptr);
}

void TfrmMain::LstTVClick(QObject* Sender) {
    const int i = LstTV->ItemIndex();
    const int j = LstAV->ItemIndex();
    const int k = LstISO->ItemIndex();
    // An earlier outcome no longer holds.
    for (TListBox* list : {LstTV, LstAV, LstISO}) list->ForgetOutcome();
    if (i < 0 || j < 0 || k < 0) {
        lblEV->SetCaption(QString());
        lblCom->SetCaption(QString());
        lblCom->SetHint(QString());
        return;
    }
    const Extended sum = ExposureSum(i, j, k);
    lblEV->SetCaption(QString::fromStdString(EvCaption(sum, DecimalSeparator())));
    lblCom->SetCaption(QString::fromStdString(SceneCaption(sum)));
    // Where the locale is not Japanese, the scene's gloss as its hint.
    lblCom->SetHint(SceneGloss(lblCom->Caption()));
    // A screen reader says the result once, after the value just chosen:
    // "EV 13.7, bright overcast" (the scene in Japanese in a Japanese locale).
    if (auto* list = qobject_cast<TListBox*>(Sender)) list->TellOutcome(SpokenResult());
}

QString TfrmMain::SpokenResult() const {
    const QString scene = lblCom->Hint().isEmpty() ? lblCom->Caption() : lblCom->Hint();
    return lblEV->Caption() + QStringLiteral(", ") + scene;
}

void TfrmMain::FormShow(QObject*) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const TPoint p = QuarterTopCentredPosition(area.width(), area.height(), OuterWidth(), OuterHeight());
    SetTop(area.top() + p.Y);
    SetLeft(area.left() + p.X);
}

void TfrmMain::FormClose(QObject*, TForm::TCloseAction&) {}

void TfrmMain::lblUrlClick(QObject*) {
    const QString address = lblUrl->Caption();
    if (ExecuteFile(this, address, QString(), false)) return;
    // The desktop took no program for it: a short message says so, naming
    // the address. The window stays usable.
    auto* message = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    tr("No program could open this address:") + u'\n' + address, QMessageBox::Ok, this);
    message->setObjectName(QStringLiteral("openFailed"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

QString TfrmMain::ResultLine() const {
    const QList<const TListBox*> lists = {LstISO, LstAV, LstTV};
    QStringList parts;
    for (const TListBox* list : lists) {
        if (list->ItemIndex() < 0) return QString();
        parts << list->item(list->ItemIndex())->text();
    }
    parts[0].prepend(QStringLiteral("ISO "));
    parts << lblEV->Caption() << lblCom->Caption();
    return parts.join(QStringLiteral("  "));
}

void TfrmMain::CopyResult() {
    const QString line = ResultLine();
    if (line.isEmpty()) return;
    QGuiApplication::clipboard()->setText(line);
    Announce(this, tr("Result copied to the clipboard"));
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_untMain.cpp"
