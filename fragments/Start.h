#pragma once

#include "fragments/Frame.h"

// The start frame: the terminal vertex "Y0".
class TS__ : public TFrame {
    Q_OBJECT

public:
    explicit TS__(QWidget* owner);
};
