// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QMetaObject>

#include "platform/widgets/Form.h"
#include "platform/widgets/LayoutReader.h"
#include "util/Setting.h"

namespace {

// Checks the values TSetting starts with, the order of its properties in the meta-object, and how
// ReadLayout fills it from a text. The layout tests share Load, which wraps a few property lines
// in a form text and returns the object found in the form. The form is that object's parent, so
// each test keeps its TForm alive while it reads the values.
TEST(Setting, ValuesAfterConstruction) {
    TSetting s;
    EXPECT_EQ(s.SaveTo(), TSetting::stIniFile);
    EXPECT_EQ(s.FormPosition(), TSetting::fpLoadSave);
    EXPECT_FALSE(s.SaveEachMode());
    EXPECT_EQ(s.IniFileKind(), TSetting::fnDefault);
    EXPECT_EQ(s.IniPath(), TSetting::ipAppPath);
    EXPECT_EQ(sizeof(TSetting::TFormPosition), 1u);
}

TEST(Setting, PublishedInTheirOrder) {
    const QMetaObject& mo = TSetting::staticMetaObject;
    const char* names[] = {"SaveTo", "FormPosition", "SaveEachMode", "IniFileKind", "IniPath"};
    const int first = mo.indexOfProperty(names[0]);
    // indexOfProperty gives -1 for an unknown name, and an index below propertyOffset belongs to a
    // base class, so this rules out both.
    ASSERT_GE(first, mo.propertyOffset());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mo.indexOfProperty(names[i]), first + i) << names[i];
}

// A window's layout makes the holder by its class name and sets its values
// by their names.
TSetting* Load(TForm& form, const char* properties) {
    const QString text = QStringLiteral("object F: TForm\n  object ini: TSetting\n%1  end\nend\n")
                             .arg(QString::fromUtf8(properties));
    TLayoutError error;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the callers check
    // the pointer for null themselves.
    EXPECT_TRUE(ReadLayout(&form, text, {&TSetting::staticMetaObject}, &error)) << error.ToString().toStdString();
    return form.findChild<TSetting*>(QStringLiteral("ini"));
}

TEST(Setting, LoadedFromALayout) {
    TForm form;
    // Every value here differs from the one after construction, so a property left unset shows in
    // the checks below.
    const TSetting* s = Load(form,
                             "    SaveTo = stRegistry\n"
                             "    FormPosition = fpScreenCenter\n"
                             "    SaveEachMode = True\n"
                             "    IniFileKind = fnComputerName\n"
                             "    IniPath = ipIniFiles\n"
                             "    Left = 148\n"
                             "    Top = 160\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->parent(), &form);
    EXPECT_EQ(s->SaveTo(), TSetting::stRegistry);
    EXPECT_EQ(s->FormPosition(), TSetting::fpScreenCenter);
    EXPECT_TRUE(s->SaveEachMode());
    EXPECT_EQ(s->IniFileKind(), TSetting::fnComputerName);
    EXPECT_EQ(s->IniPath(), TSetting::ipIniFiles);
}

TEST(Setting, OmittedValuesKeepTheirValueAfterConstruction) {
    TForm form;
    const TSetting* s = Load(form, "    IniPath = ipIniFiles\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SaveTo(), TSetting::stIniFile);
    EXPECT_EQ(s->FormPosition(), TSetting::fpLoadSave);
    EXPECT_FALSE(s->SaveEachMode());
    EXPECT_EQ(s->IniFileKind(), TSetting::fnDefault);
    EXPECT_EQ(s->IniPath(), TSetting::ipIniFiles);
}

}  // namespace
