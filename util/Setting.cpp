#include "Setting.h"

TSetting::TSetting(QObject* owner) : QObject(owner) { FFormPosition = fpLoadSave; }

TSetting::~TSetting() = default;
