#include "pages/contacts/ContactsListModel.h"

#include <climits>

void ContactsListModel::setStore(ContactsStore store) {
  beginResetModel();
  m_store = std::move(store);
  endResetModel();
}

int ContactsListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(qMin<qsizetype>(m_store.size(), INT_MAX));
}

QVariant ContactsListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return m_store.name(index.row());
  return {};
}

QModelIndexList ContactsListModel::match(const QModelIndex& start, int role, const QVariant& value,
                                         int hits, Qt::MatchFlags flags) const {
  const bool startsWith = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith;
  if (role != Qt::DisplayRole || !startsWith || (flags & Qt::MatchCaseSensitive) ||
      start.parent().isValid())
    return QAbstractListModel::match(start, role, value, hits, flags);
  // As the model's own search goes: from start to the end, then, wrapping, from the top.
  const QString text = value.toString();
  QModelIndexList found;
  int from = qMax(0, start.row()), to = rowCount();
  for (int pass = 0; pass < ((flags & Qt::MatchWrap) ? 2 : 1); ++pass) {
    for (int row = from; row < to && (hits < 0 || found.size() < hits); ++row)
      if (m_store.nameStartsWith(row, text)) found << index(row);
    from = 0;
    to = qMax(0, start.row());
  }
  return found;
}
