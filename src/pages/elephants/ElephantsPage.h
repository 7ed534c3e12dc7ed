#pragma once
#include "ui/ZpPage.h"

class QLabel;
class QPlainTextEdit;

// The page that appeals for donations to elephant conservation.
class ElephantsPage : public ZpPage {
  Q_OBJECT
 public:
  ElephantsPage(ZpHost* form, QWidget* parent);

  // The charity's web address, the caption of DonateLink.
  static QString CharityAddress();
  // The appeal, line by line, trailing blanks included.
  static QStringList DonateLines();
  // The page's picture, 244 x 249.
  static QPixmap PaintElephantsPicture(qreal ratio = 1);

  void DonateLinkMouseEnter();
  void DonateLinkMouseLeave();
  void DonateLinkClick();

  QLabel* ElephantsImage = nullptr;
  QLabel* DonateLabel = nullptr;
  QLabel* DonateLink = nullptr;
  QPlainTextEdit* DonateMemo = nullptr;

 protected:
  void BuildControls() override;
  bool eventFilter(QObject* obj, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool m_shownOnce = false;
};
