#pragma once
#include <QString>

// The web sites the system addresses, one host per kind of site. Addresses are built as
// "http://" + host + the path and query of their template.
namespace kestrin::web_hosts {

// The publisher's library site, with its online edition of the Apostolic Fathers.
inline const QString kPublisherLibrary = QStringLiteral("www.editionsducerf.fr");

// The site that publishes the abridged Greek-French lexicon on line.
inline const QString kGreekLexiconOnline = QStringLiteral("www.tabularium.be");
// The Bible commentary site: verse commentaries by book code, and a Bible dictionary.
inline const QString kBibleCommentarySite = QStringLiteral("www.studylight.org");
// The Bible lexicon site, with lexicon pages keyed by Strong number.
inline const QString kBibleLexiconSite = QStringLiteral("www.blueletterbible.org");
// The search server of the same Bible-study site (its English-to-Hebrew/Greek concordance).
inline const QString kBibleLexiconSearchServer = QStringLiteral("cf.blueletterbible.org");
// The classical texts library: Greek and Latin texts, grammars and dictionaries.
inline const QString kClassicalTextsLibrary = QStringLiteral("www.perseus.tufts.edu");
// The early Christian writings site, with its catena of the Fathers and a Greek grammar.
inline const QString kEarlyChristianWritings = QStringLiteral("www.earlychristianwritings.com");
// The Italian Bible-text site: Greek New Testament with its apparatus, Greek lexicons.
inline const QString kItalianBibleText = QStringLiteral("www.laparola.net");
// The on-line Christian library site holding the New Testament word studies chapter by chapter.
inline const QString kChristianLibrary = QStringLiteral("www.godrules.net");
// The server of the transcripts of the New Testament manuscripts.
inline const QString kNewTestamentTranscripts = QStringLiteral("nttranscripts.uni-muenster.de");
// The audio Bible site with a Hebrew reading of every chapter of the Hebrew Bible.
inline const QString kAudioBible = QStringLiteral("www.audio-bible.com");
// The Bible-study site that publishes the Companion Bible.
inline const QString kCompanionBibleSite = QStringLiteral("www.levendwater.org");
// The Bible-study portal with its evangelical dictionary.
inline const QString kBibleStudyPortal = QStringLiteral("www.biblestudytools.net");
// The encyclopedias and libraries of the reference links.
inline const QString kEncyclopedia1911 = QStringLiteral("www.1911encyclopedia.org");
inline const QString kCatholicEncyclopedia = QStringLiteral("www.newadvent.org");
inline const QString kJewishEncyclopedia = QStringLiteral("www.jewishencyclopedia.com");
inline const QString kChristianClassicsLibrary = QStringLiteral("www.ccel.org");
inline const QString kUniversityLibrary = QStringLiteral("www.case.edu");
inline const QString kLatinFrenchTextsLibrary = QStringLiteral("www.hs-augsburg.de");
// The French dictionary server: the dictionary of the French language and its inflection analyser.
inline const QString kFrenchDictionaryServer = QStringLiteral("atilf.atilf.fr");
// The Latin analyser server: an on-line Latin lemmatiser with its Latin-French dictionary.
inline const QString kLatinAnalyserServer = QStringLiteral("outils.biblissima.fr");
// The university text server holding the Latin-French dictionary of R. Estienne.
inline const QString kEstienneDictionaryServer = QStringLiteral("artflsrv02.uchicago.edu");
// The Targum dictionary site.
inline const QString kTargumDictionarySite = QStringLiteral("www.tyndalearchive.com");
// The whole address of the program's update page.
inline const QString kUpdatePage = QStringLiteral("http://www.example.org/kestrin/mise-a-jour.html");

}  // namespace kestrin::web_hosts
