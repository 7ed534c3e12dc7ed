#pragma once
#include <QAbstractListModel>

#include "pages/contacts/core/ContactsStore.h"

// The names of the contacts for zpContactsListBox: nothing is made per row, a row's name is
// read from its line when the view shows it.
class ContactsListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  void setStore(ContactsStore store);
  const ContactsStore& store() const { return m_store; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The type-ahead's search (names that begin with the typed text) reads only the start of
  // each line, most often its first character.
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                        Qt::MatchFlags flags) const override;

 private:
  ContactsStore m_store;
};
