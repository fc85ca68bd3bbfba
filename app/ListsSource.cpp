// SPDX-License-Identifier: MIT
#include "app/ListsSource.h"

#include "app/untMain.h"

TListsSource::TListsSource(TfrmMain* form) : TExposureSource(form), FForm(form) {
    for (TListBox* list : {form->LstISO, form->LstAV, form->LstTV})
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            if (!FChoosing) emit SettingChanged();
        });
}

TExposureSetting TListsSource::Setting() const {
    return {FForm->LstTV->ItemIndex(), FForm->LstAV->ItemIndex(), FForm->LstISO->ItemIndex()};
}

void TListsSource::Choose(const TExposureSetting& setting) {
    FChoosing = true;
    FForm->LstISO->SetItemIndex(setting.Iso);
    FForm->LstAV->SetItemIndex(setting.Av);
    FForm->LstTV->SetItemIndex(setting.Tv);
    FChoosing = false;
    FForm->LstTVClick(nullptr);
    emit SettingChanged();
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_ListsSource.cpp"
