#include "common/ZpLanguagePairs.h"

namespace ZpLanguagePairs {

QStringList table() {
  static const char* const kRows[] = {
      "Africaan-German=afr-deu",
      "Africaan-English=afr-eng",
      "English-Arabic=ara-eng",
      "Croatian-English=cro-eng",
      "Czech-English=cze-eng",
      "Danish-English=dan-eng",
      "German-English=deu-eng",
      "German-French=deu-fra",
      "German-Italian=deu-ita",
      "German-Nederland=deu-nld",
      "German-Portugese=deu-por",
      "English-Africaan=eng-afr",
      "English-Arabic=eng-ara",
      "English-Croatian=eng-cro",
      "English-Czech=eng-cze",
      "English-German=eng-deu",
      "English-French=eng-fra",
      "English-Hindi=eng-hin",
      "English-Hungarian=eng-hun",
      "English-Irish=eng-iri",
      "English-Italian=eng-ita",
      "English-Latin=eng-lat",
      "English-Netherlands=eng-nld",
      "English-Portugese=eng-por",
      "English-Romanian=eng-rom",
      "English-Russian=eng-rus",
      "English-Spanish=eng-spa",
      "English-Swahili=eng-swa",
      "English-Swedish=eng-swe",
      "English-Turkish=eng-tur",
      "English-Welsh=eng-wel",
      "French-German=fra-deu",
      "French-English=fra-eng",
      "French-Nederlands=fra-nld",
      "English-Hindi [reverse index]=hin-eng",
      "Hungarian-English=hun-eng",
      "Irish-English=iri-eng",
      "Italian-German=ita-deu",
      "Japanese-German=jpn-deu",
      "Khasi-German=kha-deu",
      "Latin-German=lat-deu",
      "Latin-English=lat-eng",
      "Nederlands-German=nld-deu",
      "Nederlands-English=nld-eng",
      "Nederlands-French=nld-fra",
      "Portugese-German=por-deu",
      "Portugese-English=por-eng",
      "Scottish-German=sco-deu",
      "Serbo-Croat-English=scr-eng",
      "Slovenian-English=slo-eng",
      "Spanish-English=spa-eng",
      "Swahili-English=swa-eng",
      "Swedish-English=swe-eng",
      "Turkish-German=tur-deu",
      "Turkish-English=tur-eng",
  };
  QStringList out;
  for (const char* row : kRows) out << QString::fromLatin1(row);
  return out;
}

QString databaseFor(const QStringList& pairs, const QString& label) {
  for (const QString& row : pairs) {
    const int eq = row.indexOf(QLatin1Char('='));
    if (eq >= 0 && row.left(eq).compare(label, Qt::CaseInsensitive) == 0) return row.mid(eq + 1);
  }
  return QString();
}

}  // namespace ZpLanguagePairs
