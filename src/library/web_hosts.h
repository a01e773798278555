#pragma once
#include <QString>

// The web sites the system addresses, one host per kind of site. Addresses are built as
// "http://" + host + the path and query of their template.
namespace kestrin::web_hosts {

// The publisher's library site, with its online edition of the Apostolic Fathers.
inline const QString kPublisherLibrary = QStringLiteral("www.editionsducerf.fr");

}  // namespace kestrin::web_hosts
