#pragma once

#include "control.h"

class QProgressBar;

// A bar that fills from 0 to its maximum.
class ProgressBar : public Control
{
    Q_OBJECT

public:
    ProgressBar(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::ProgressBar; }

    int maximum() const;
    void setMaximum(int maximum);
    int value() const;
    void setValue(int value);

private:
    QProgressBar *m_bar;
};
