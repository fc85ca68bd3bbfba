// SPDX-License-Identifier: MIT
#include "util/Setting.h"

TSetting::TSetting(QObject* owner) : QObject(owner) {}

TSetting::~TSetting() = default;

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_Setting.cpp"
