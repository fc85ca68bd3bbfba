// SPDX-License-Identifier: MIT
#include "app/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

// The glossary in use, if any.
std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (locale.language() == QLocale::Japanese) return;
    auto translator = std::make_unique<QTranslator>();
    const QString glossaries = QStringLiteral(":/i18n");
    if (!translator->load(locale, QStringLiteral("lumeno"), QStringLiteral("_"), glossaries) &&
        !translator->load(QStringLiteral("lumeno_en"), glossaries))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

QString SceneGloss(const QString& scene) {
    if (scene.isEmpty()) return QString();
    const QByteArray source = scene.toUtf8();
    const QString gloss = QCoreApplication::translate("Scene", source.constData());
    return gloss == scene ? QString() : gloss;
}
