#include "ui/ZpTaskClient.h"

#include <QObject>

ZpTaskClient* ZpTaskClient::of(QObject* control) {
  for (QObject* o = control; o; o = o->parent())
    if (auto* client = dynamic_cast<ZpTaskClient*>(o)) return client;
  return nullptr;
}
