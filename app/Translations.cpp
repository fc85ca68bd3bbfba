// SPDX-License-Identifier: MIT
#include "app/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

// The glossary in use, if any, is the application's child of this name.
QString GlossaryName() { return QStringLiteral("lumeno glossary"); }

}  // namespace

void InstallTranslations(const QLocale& locale) {
    QCoreApplication* app = QCoreApplication::instance();
    if (auto* installed = app->findChild<QTranslator*>(GlossaryName(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (locale.language() == QLocale::Japanese) return;
    auto translator = std::make_unique<QTranslator>();
    const QString glossaries = QStringLiteral(":/i18n");
    if (!translator->load(locale, QStringLiteral("lumeno"), QStringLiteral("_"), glossaries) &&
        !translator->load(QStringLiteral("lumeno_en"), glossaries))
        return;
    translator->setObjectName(GlossaryName());
    translator->setParent(app);
    QCoreApplication::installTranslator(translator.release());
}

QString SceneGloss(const QString& scene) {
    if (scene.isEmpty()) return QString();
    const QByteArray source = scene.toUtf8();
    const QString gloss = QCoreApplication::translate("Scene", source.constData());
    return gloss == scene ? QString() : gloss;
}
