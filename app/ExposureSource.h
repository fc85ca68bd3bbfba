// SPDX-License-Identifier: MIT
// What a companion window knows of the main window: the current setting, a
// signal when it changes, and a way to choose another. The main window's
// lists stand behind it in the program; a test puts a stand-in there.
#pragma once

#include <QObject>

// A setting as indices into the shutter-speed, aperture and ISO tables; -1
// where a list has no selection.
struct TExposureSetting {
    int Tv = -1, Av = -1, Iso = -1;
    bool Valid() const { return Tv >= 0 && Av >= 0 && Iso >= 0; }
    bool operator==(const TExposureSetting&) const = default;
};

class TExposureSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual TExposureSetting Setting() const = 0;
    // Selects the setting where the user would, which then takes effect as
    // after a click.
    virtual void Choose(const TExposureSetting& setting) = 0;

signals:
    // Once for each change, by the user or through Choose.
    void SettingChanged();
};
