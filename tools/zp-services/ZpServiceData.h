#pragma once
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The sample data the substitute services answer from.
struct ZpServiceData {
  QMap<QString, double> rates;        // code -> units per U.S. dollar
  QMap<QString, QStringList> quotes;  // symbol -> the 13 quote fields
  QList<QStringList> cities;          // STATE, CITY, ZIP, AREA CODE, TIME ZONE
  QList<QStringList> members;         // STATE, Name, site, district, hometown, party,
                                      // phone, room
  // Reads rates.txt, quotes.txt, cities.txt and members.txt; false with a message when one
  // cannot be read.
  bool load(const QString& dir, QString* error);
};
