#pragma once
// frmSplash, shown for a moment while the program starts: the application title and the version.

#include <QWidget>

class QLabel;

namespace kova {

class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(const QString& sys_ver);

    QLabel* lblVersion;
    QLabel* lblProductName;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // any key closes it
};

}  // namespace kova
