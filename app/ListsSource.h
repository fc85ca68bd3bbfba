// SPDX-License-Identifier: MIT
// The main window's three lists as the companion windows see the setting
// (TExposureSource): a change is told once, whether the user made it or
// Choose did.
#pragma once

#include "app/ExposureSource.h"

class TfrmMain;

class TListsSource : public TExposureSource {
    Q_OBJECT
public:
    explicit TListsSource(TfrmMain* form);
    TExposureSetting Setting() const override;
    void Choose(const TExposureSetting& setting) override;

private:
    TfrmMain* FForm;
    bool FChoosing = false;
};
