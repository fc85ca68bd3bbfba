// SPDX-License-Identifier: MIT
// A non-visual component that a window carries in its layout, holding the
// choices for keeping a window's settings. It only holds them: nothing is
// read from or written to any store.
#pragma once

#include <cstdint>

#include <QObject>

class TSetting : public QObject {
    Q_OBJECT
public:
    enum TSaveTo : std::uint8_t { stIniFile, stRegistry };
    Q_ENUM(TSaveTo)
    enum TFormPosition : std::uint8_t { fpNotUse, fpLoadSave, fpMainFormCenter, fpScreenCenter };
    Q_ENUM(TFormPosition)
    enum TIniFileKind : std::uint8_t { fnDefault, fnUserDefine, fnComputerName, fnUserName };
    Q_ENUM(TIniFileKind)
    enum TIniPathKind : std::uint8_t { ipAppPath, ipIniFiles };
    Q_ENUM(TIniPathKind)

    Q_PROPERTY(TSaveTo SaveTo MEMBER FSaveTo)
    Q_PROPERTY(TFormPosition FormPosition MEMBER FFormPosition)
    Q_PROPERTY(bool SaveEachMode MEMBER FSaveEachMode)
    Q_PROPERTY(TIniFileKind IniFileKind MEMBER FIniFileKind)
    Q_PROPERTY(TIniPathKind IniPath MEMBER FIniPath)
    // Designer position; no effect at run time.
    Q_PROPERTY(int Left MEMBER FLeft)
    Q_PROPERTY(int Top MEMBER FTop)

    Q_INVOKABLE explicit TSetting(QObject* owner = nullptr);
    ~TSetting() override;

    TSaveTo SaveTo() const { return FSaveTo; }
    TFormPosition FormPosition() const { return FFormPosition; }
    bool SaveEachMode() const { return FSaveEachMode; }
    TIniFileKind IniFileKind() const { return FIniFileKind; }
    TIniPathKind IniPath() const { return FIniPath; }

private:
    TSaveTo FSaveTo = stIniFile;
    TFormPosition FFormPosition = fpLoadSave;
    bool FSaveEachMode = false;
    TIniFileKind FIniFileKind = fnDefault;
    TIniPathKind FIniPath = ipAppPath;
    int FLeft = 0;
    int FTop = 0;
};
