#pragma once
#include <QStyledItemDelegate>

// List rows of a fixed height, as the pages' lists have.
class ZpRowHeightDelegate : public QStyledItemDelegate {
 public:
  ZpRowHeightDelegate(int height, QObject* parent)
      : QStyledItemDelegate(parent), m_height(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_height);
  }

 private:
  int m_height;
};
