#pragma once
#include <QByteArray>
#include <QString>

namespace kestrin {

// The folder every data path is relative to: the folder of the program, unless a test has set it.
QString installFolder();
void setInstallFolder(const QString& folder);

// The install folder in the form the stored paths use, followed by a relative path written with
// backslashes ("\modules\lsg\lsgfr.txt"). Windows procedures build such strings; resolvePath turns
// them back into real paths.
QString installPath(const QString& relative);

// Turns a path below the install folder into a real path. `path` is either relative
// ("\modules\lsg\lsgfr.txt", backslashes or slashes) or the install folder followed by such a part.
// Each component matches a file or folder exactly or else without regard to case; an accented
// name also matches its Windows-1252 spelling on disk. Components that do not exist keep their
// spelling (so a file can be created). Returns an empty string for a path that would leave the
// install folder ("..", an absolute path elsewhere) and for a path that holds U+0000.
QString resolvePath(const QString& path);

// The same path as the bytes the file system holds, for names stored on disk in Windows-1252
// (which have no QString form Qt can open). Empty when the path is refused.
QByteArray resolveNativePath(const QString& path);

// The path of a file to write (resolveNativePath's form), or empty when the write must be refused:
// the path itself is refused, or the folder the file lies in is really elsewhere (a folder on the
// way is a symbolic link to a place outside the install folder). Folders still to be created are
// judged by the nearest one that exists. The file's own name is not followed: the writers replace
// or refuse a link there. Reads follow links; only writes are held inside.
QByteArray resolveNativeWritePath(const QString& path);
QString resolveWritePath(const QString& path);

}  // namespace kestrin
