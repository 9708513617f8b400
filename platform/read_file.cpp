// Files opened for reading, regular files only, never waiting on the open. Built with the BMP
// reader, so that the list layout's module, which reads the list and its pictures, carries
// its own copy and needs nothing of the program for it.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

/*
 * O_NONBLOCK lets the open of a FIFO without a writer return at once (a plain open waits for
 * one); the descriptor is then refused by its type. A regular file's reads never wait on the
 * flag, but it is cleared all the same, so that the stream behaves as any other.
 */
int OS_Open_Regular_Descriptor(const char *path) {
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    int error = 0;
    if (fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error = OS_NOT_REGULAR_FILE;
    else {
        int flags = fcntl(fd, F_GETFL);
        if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            error = errno;
    }
    if (error) {
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

FILE *OS_Open_Regular_File(const char *path) {
    int fd = OS_Open_Regular_Descriptor(path);
    if (fd < 0)
        return nullptr;
    FILE *file = fdopen(fd, "rb");
    if (!file) {
        int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

const char *OS_Read_Error_Text(int error) {
    if (error == OS_SAME_FILE)
        return "the same file as another of the position's files";
    if (error == OS_OTHER_KIND)
        return "a symbolic link to a file of another kind";
    if (error == OS_UNSAFE_LINK)
        return "a symbolic link in a folder that every user may write into (sticky), owned "
               "neither by the folder's owner nor by this user";
    return error == OS_NOT_REGULAR_FILE ? "not a regular file" : strerror(error);
}

/*
 * Every reason a file's open, read, write, flush to disk, rename, link, removal or change of
 * owner can give has a text of its own; a number the table does not know is named as a
 * number, never in the system's English.
 */
const char *OS_German_Error_Text(int error) {
    static const struct {
        int error;
        const char *text;
    } texts[] = {
        {OS_NOT_REGULAR_FILE, "keine gewöhnliche Datei"},
        {OS_SAME_FILE, "dieselbe Datei wie eine andere Datei der Position"},
        {OS_OTHER_KIND, "ein Verweis auf eine Datei anderer Art"},
        {OS_UNSAFE_LINK, "ein Verweis eines anderen Benutzers in einem gemeinsamen Ordner "
                         "(Sticky-Bit)"},
        {ENOENT, "nicht vorhanden"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "nicht erlaubt"},
        {EISDIR, "ein Verzeichnis"},
        {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
        {ELOOP, "zu viele Verweise"},
        {ENAMETOOLONG, "Name zu lang"},
        {EIO, "Ein-/Ausgabefehler"},
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EDQUOT, "Speicherkontingent erschöpft"},
        {EROFS, "schreibgeschütztes Dateisystem"},
        {EEXIST, "alle Namen der Sicherung vergeben"},
        {EMFILE, "zu viele offene Dateien"},
        {ENOMEM, "kein Speicher"},
        {ELIBACC, "das Modul des Programms fehlt oder ist beschädigt"},
        {ENXIO, "kein Gerät und kein lesendes Programm an diesem Namen"},
        {EPIPE, "das lesende Programm hat die Datei vorzeitig geschlossen"},
        {ESPIPE, "nicht an eine Stelle der Datei zu springen"},
        {ENODEV, "kein passendes Gerät"},
        {ENOTBLK, "kein Blockgerät"},
        {EXDEV, "auf einem anderen Dateisystem"},
        {EBUSY, "Datei oder Gerät belegt"},
        {ETXTBSY, "die Datei wird als Programm ausgeführt"},
        {ENFILE, "zu viele offene Dateien im System"},
        {EFBIG, "Datei zu groß"},
        {EOVERFLOW, "Datei zu groß für diesen Zugriff"},
        {EMLINK, "zu viele Verweise auf die Datei"},
        {ENOTEMPTY, "Verzeichnis nicht leer"},
        {ESTALE, "Dateiverweis des Netzlaufwerks veraltet"},
        {EINTR, "durch ein Signal unterbrochen"},
        {EAGAIN, "vorübergehend nicht verfügbar"},
        {EINVAL, "ungültiger Aufruf"},
        {EBADF, "ungültige Dateikennung"},
        {EFAULT, "ungültige Speicheradresse"},
        {ENOTTY, "kein Terminal"},
        {ENOLCK, "keine Sperre verfügbar"},
        {EDEADLK, "die Sperre würde sich selbst blockieren"},
        {ENOSYS, "vom System nicht unterstützt"},
        {EOPNOTSUPP, "vom Dateisystem nicht unterstützt"},
        {ECANCELED, "abgebrochen"},
        {ETIMEDOUT, "Zeit abgelaufen"},
        {ENOTCONN, "nicht verbunden"},
        {ENOLINK, "Verbindung getrennt"},
        {ECONNRESET, "Verbindung von der Gegenseite getrennt"},
        {ECONNREFUSED, "Verbindung abgelehnt"},
        {ENETDOWN, "Netz ausgefallen"},
        {ENETUNREACH, "Netz nicht erreichbar"},
        {EHOSTDOWN, "Rechner ausgeschaltet"},
        {EHOSTUNREACH, "Rechner nicht erreichbar"},
        {ECOMM, "Übertragungsfehler"},
        {EPROTO, "Protokollfehler"},
        {EREMOTEIO, "Ein-/Ausgabefehler des entfernten Rechners"},
        {EUCLEAN, "Dateisystem beschädigt"},
        {ENOMEDIUM, "kein Datenträger eingelegt"},
        {EBADMSG, "Daten beschädigt"},
        {EILSEQ, "ungültige Zeichenfolge"},
        {ENODATA, "keine Daten vorhanden"},
        {ENOBUFS, "kein Pufferspeicher verfügbar"},
        {ENOEXEC, "kein ausführbares Programm"},
        {ELIBBAD, "Programmbibliothek beschädigt"},
        {E2BIG, "Argumentliste zu lang"},
        {ERANGE, "Wert außerhalb des zulässigen Bereichs"},
        {EDOM, "Wert außerhalb des Definitionsbereichs"},
        {ESRCH, "kein solcher Prozess"},
        {ECHILD, "kein Kindprozess"},
#ifdef EHWPOISON
        {EHWPOISON, "Speicherseite mit Hardwarefehler"},
#endif
    };
    for (const auto &t : texts)
        if (t.error == error)
            return t.text;
    static thread_local char number[40];
    snprintf(number, sizeof number, "Systemfehler Nr. %d", error);
    return number;
}
