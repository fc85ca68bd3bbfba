// SPDX-License-Identifier: MIT
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The translators in use are the application's children of these names:
// Qt's own texts, then the program's glossary.
const QString kQtTexts = QStringLiteral("Qt's texts");
const QString kGlossary = QStringLiteral("lumeno glossary");

// Puts the translator (none when null) in the place of the one of that name.
void Replace(const QString& name, std::unique_ptr<QTranslator> translator) {
    QCoreApplication* app = QCoreApplication::instance();
    if (auto* installed = app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!translator) return;
    translator->setObjectName(name);
    translator->setParent(app);
    QCoreApplication::installTranslator(translator.release());
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
    // Qt's own texts, such as the buttons of a message box, from the
    // translations installed with the toolkit, where it has the language.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    Replace(kQtTexts, std::move(qt));

    Replace(kGlossary, LoadGlossary(locale));
}

std::unique_ptr<QTranslator> LoadGlossary(const QLocale& locale) {
    auto glossary = std::make_unique<QTranslator>();
    const QString glossaries = QStringLiteral(":/i18n");
    if (!glossary->load(locale, QStringLiteral("lumeno"), QStringLiteral("_"), glossaries) &&
        !glossary->load(QStringLiteral("lumeno_en"), glossaries))
        glossary.reset();
    return glossary;
}

QString SceneGloss(const QString& scene) {
    if (scene.isEmpty()) return QString();
    const QByteArray source = scene.toUtf8();
    const QString gloss = QCoreApplication::translate("Scene", source.constData());
    return gloss == scene ? QString() : gloss;
}

std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }
