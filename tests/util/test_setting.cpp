#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QMetaProperty>

#include "Setting.h"

namespace {

TEST(Setting, ValuesAfterConstruction) {
    TSetting s;
    EXPECT_EQ(s.SaveTo(), TSetting::stIniFile);
    EXPECT_EQ(s.FormPosition(), TSetting::fpLoadSave);
    EXPECT_FALSE(s.SaveEachMode());
    EXPECT_EQ(s.IniFileKind(), TSetting::fnDefault);
    EXPECT_EQ(s.IniPath(), TSetting::ipAppPath);
    EXPECT_EQ(sizeof(TSetting::TFormPosition), 1u);
}

TEST(Setting, CreatedByClassAndSetByNamesInTheirOrder) {
    std::unique_ptr<QObject> owner(new QObject);
    QObject* obj = TSetting::staticMetaObject.newInstance(Q_ARG(QObject*, owner.get()));
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->parent(), owner.get());
    const QMetaObject* mo = obj->metaObject();
    const char* names[] = {"SaveTo", "FormPosition", "SaveEachMode", "IniFileKind", "IniPath"};
    const int first = mo->indexOfProperty(names[0]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mo->indexOfProperty(names[i]), first + i) << names[i];
    const struct {
        const char* prop;
        const char* key;
        int value;
    } enums[] = {{"SaveTo", "stRegistry", 1},
                 {"FormPosition", "fpScreenCenter", 3},
                 {"IniFileKind", "fnComputerName", 2},
                 {"IniPath", "ipIniFiles", 1}};
    for (const auto& e : enums) {
        const QMetaProperty p = mo->property(mo->indexOfProperty(e.prop));
        ASSERT_TRUE(p.isEnumType());
        bool ok = false;
        EXPECT_EQ(p.enumerator().keyToValue(e.key, &ok), e.value);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(p.write(obj, e.value));
    }
    EXPECT_TRUE(obj->setProperty("SaveEachMode", true));
    auto* s = qobject_cast<TSetting*>(obj);
    EXPECT_EQ(s->SaveTo(), TSetting::stRegistry);
    EXPECT_EQ(s->FormPosition(), TSetting::fpScreenCenter);
    EXPECT_TRUE(s->SaveEachMode());
    EXPECT_EQ(s->IniFileKind(), TSetting::fnComputerName);
    EXPECT_EQ(s->IniPath(), TSetting::ipIniFiles);
}

}  // namespace
