/*
 * Turns error codes into short French phrases for the player. The two functions for writes and
 * reads first answer the cases that have their own wording, then pass the system's error number to
 * raisonEnClair, which has an answer for every number.
 */
#include "form/file_reasons.h"

#include <cerrno>

std::string raisonEnClair(int erreur) {
    switch (erreur) {
        case ENOSPC:
        // An exhausted quota is worded like a full disk, even though the disk itself may still
        // have room.
        case EDQUOT:
            return "le disque est plein";
        case EACCES:
        case EPERM:
            return "accès refusé";
        case EROFS:
            return "le disque est en lecture seule";
        case ENOENT:
        case ENOTDIR:
            return "le dossier n'existe pas";
        case EIO:
            return "erreur du disque";
        case ELOOP:
            return "ses liens symboliques tournent en rond";
        case ENXIO:
        case ENODEV:
            return "ce n'est pas un fichier ordinaire";
        case ENAMETOOLONG:
            return "son chemin est trop long";
        // Too many open files, in this process or system-wide, reads the same as a lack of memory.
        case EMFILE:
        case ENFILE:
        case ENOMEM:
            return "le système manque de ressources";
        case ETXTBSY:
        case EBUSY:
            return "fichier occupé par un autre programme";
        default:
            // Keeps the number so an unlisted error can still be identified; 0 would give "erreur
            // du système n° 0".
            return "erreur du système n° " + std::to_string(erreur);
    }
}

std::string raisonDe(const engine::FileError& e) {
    switch (e.problem()) {
        case engine::FileProblem::DanglingLink:
            return "c'est un lien vers un fichier qui n'existe pas";
        case engine::FileProblem::NotRegular:
            return "ce n'est pas un fichier ordinaire";
        case engine::FileProblem::ForeignLink:
            return "c'est un lien posé par un autre utilisateur";
        // Only here does the error's code decide the wording; the other problems ignore it.
        case engine::FileProblem::System:
            break;
    }
    return raisonEnClair(e.code());
}

// `limite` is used only for TooLarge and must read well after "plus de ", unit included; `erreur`
// matters only when opening or reading failed.
std::string raisonDeLecture(engine::ReadEnding fin, int erreur, const std::string& limite) {
    using engine::ReadEnding;
    switch (fin) {
        case ReadEnding::Whole:
        case ReadEnding::Missing:
            return {};
        case ReadEnding::DanglingLink:
            return "c'est un lien vers un fichier qui n'existe pas";
        case ReadEnding::NotRegular:
            return "ce n'est pas un fichier ordinaire";
        case ReadEnding::ForeignLink:
            return "c'est un lien posé par un autre utilisateur";
        case ReadEnding::TooLarge:
            return "plus de " + limite;
        case ReadEnding::CannotOpen:
        case ReadEnding::ReadFailed:
            break;
    }
    return raisonEnClair(erreur);
}
