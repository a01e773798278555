#pragma once
#include <QByteArray>
#include <QString>
#include <cerrno>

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
// the path itself is refused, or its folder cannot be reached beneath the install folder (see
// WriteFolder). Folders still to be created are judged by the nearest one that exists. The file's
// own name is not followed: the writers replace or refuse a link there. Reads follow links; only
// writes are held inside.
QByteArray resolveNativeWritePath(const QString& path);
QString resolveWritePath(const QString& path);

// The folder a file below the install folder is written in, held open, and the file's name in it
// (the bytes the file system holds). The path is resolved first (resolveNativePath: names matched
// without regard to case); its folder is then opened from a descriptor of the install folder with
// openat2(RESOLVE_BENEATH), so a symbolic link on the way is followed only while it stays inside:
// a relative link that leaves the install folder and any absolute link (even one that points
// inside) make the folder unreachable. Every later step names the file relative to this folder's
// descriptor, so a folder swapped for a link meanwhile cannot send the write elsewhere.
class WriteFolder {
public:
    // For tests: while `error` (an errno value) is set, no folder is opened for a write and every
    // write, append and removal below the install folder fails with it before touching the disk, as
    // on a read-only (EROFS) or full (ENOSPC) file system; 0 lets them through again.
    static void simulateFailure(int error);

    enum class Folders {
        Existing,  // the folder must exist
        Created,   // missing folders are made, each reached beneath the install folder in turn
    };
    WriteFolder(const QString& path, Folders folders);
    WriteFolder(const WriteFolder&) = delete;
    WriteFolder& operator=(const WriteFolder&) = delete;
    ~WriteFolder();

    bool isOpen() const { return fd_ >= 0; }
    // Why it is not open (an errno value).
    int error() const { return error_; }
    // Not open because the write would leave the install folder: the path is refused, a link on the
    // way leaves it or is absolute, or the kernel has no openat2 (nothing is written then).
    bool refused() const { return error_ == EXDEV || error_ == ENOSYS; }
    int fd() const { return fd_; }
    const char* name() const { return name_.constData(); }
    // The resolved path (resolveNativePath's form); empty when the path itself is refused.
    const QByteArray& native() const { return native_; }

private:
    int fd_ = -1;
    int error_ = 0;
    QByteArray name_;
    QByteArray native_;
};

}  // namespace kestrin
