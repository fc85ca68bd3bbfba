// SPDX-License-Identifier: MIT
// The program's texts in the user's language, from the glossaries built into
// it (app/i18n, a Qt translation file per language: English, and Japanese),
// and Qt's own texts from the translations installed with it. The scene
// descriptions stay Japanese on screen; where the user's locale is not
// Japanese, each has a gloss in the locale's language, or in English where
// there is no glossary for it.
#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <string>

class QTranslator;

// Makes the glossary for the locale the one in use, in place of any earlier
// one: the locale's own where the program has it, English otherwise; and
// Qt's own translations for the locale, where they are installed. The
// start-up calls it once.
void InstallTranslations(const QLocale& locale = QLocale());

// The glossary for the locale, as InstallTranslations picks it, not
// installed: for the texts written before the application object exists.
// Null where none loads.
std::unique_ptr<QTranslator> LoadGlossary(const QLocale& locale = QLocale());

// The gloss of a scene description in the glossary in use; empty where the
// glossary leaves it as it is (the Japanese one) and for an empty
// description.
QString SceneGloss(const QString& scene);

// The user's locale's decimal separator, as the window's figures show it.
std::string DecimalSeparator();
