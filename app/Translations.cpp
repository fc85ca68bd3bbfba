// SPDX-License-Identifier: MIT
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The translators in use: Qt's own texts, then the program's glossary.
std::unique_ptr<QTranslator>& InstalledQt() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
std::unique_ptr<QTranslator>& InstalledGlossary() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Replace(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> translator) {
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed = std::move(translator);
    if (installed) QCoreApplication::installTranslator(installed.get());
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
    // Qt's own texts, such as the buttons of a message box, from the
    // translations installed with the toolkit, where it has the language.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    Replace(InstalledQt(), std::move(qt));

    auto glossary = std::make_unique<QTranslator>();
    const QString glossaries = QStringLiteral(":/i18n");
    if (!glossary->load(locale, QStringLiteral("lumeno"), QStringLiteral("_"), glossaries) &&
        !glossary->load(QStringLiteral("lumeno_en"), glossaries))
        glossary.reset();
    Replace(InstalledGlossary(), std::move(glossary));
}

QString SceneGloss(const QString& scene) {
    if (scene.isEmpty()) return QString();
    const QByteArray source = scene.toUtf8();
    const QString gloss = QCoreApplication::translate("Scene", source.constData());
    return gloss == scene ? QString() : gloss;
}
