#pragma once

#include "control.h"

class QGroupBox;

// A framed box with a caption; the controls it holds lie in front of it.
class GroupBox : public Control
{
    Q_OBJECT

public:
    GroupBox(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::GroupBox; }

    QString caption() const;
    void setCaption(const QString &caption);

private:
    QGroupBox *m_box;
};
