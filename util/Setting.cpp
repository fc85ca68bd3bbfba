// SPDX-License-Identifier: MIT
#include "util/Setting.h"

TSetting::TSetting(QObject* owner) : QObject(owner) {}

TSetting::~TSetting() = default;
