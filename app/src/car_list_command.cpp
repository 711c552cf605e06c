/*
 * Adopts a car list for the console by handing the file to AdoptCarList and turning the resulting
 * status into a German text and an exit status. Only Adopted fills the output; the other statuses
 * fill the error output.
 */
#include "app/car_list_command.h"

#include <QCoreApplication>

#include "format/car_list_adoption.h"
#include "qt_text/qt_strings.h"
#include "qt_text/user_places.h"
#include "texts/texts.h"

namespace kolbenhub {

// Needs an application object to exist, as applicationDirPath depends on it.
CarListPlaces CarListPlacesOfThisPlayer() {
    return {OwnDataFolder(), ToPath(QCoreApplication::applicationDirPath())};
}

CommandReport InstallCarList(const Disk& disk, const std::filesystem::path& file,
                             const std::optional<std::filesystem::path>& ownFolder) {
    // Without a folder there is no target, so nothing is tried and the text gets no problem to
    // name.
    if (!ownFolder) {
        return {{}, command_line::CarListNotAdopted(file, std::nullopt), kExitTrouble};
    }
    const CarListAdoption adoption = AdoptCarList(disk, file, *ownFolder);
    switch (adoption.status) {
        case AdoptionStatus::Adopted:
            return {command_line::CarListAdopted(adoption.cars.size(), adoption.ownList,
                                                 adoption.backup),
                    {},
                    kExitFine};
        case AdoptionStatus::NotACarList:
            return {{}, command_line::CarListRefused(file, adoption.refusal), kExitTrouble};
        case AdoptionStatus::OwnListBlocked:
            return {{},
                    command_line::OwnCarListBlocked(adoption.ownList, *adoption.problem),
                    kExitTrouble};
        case AdoptionStatus::Busy:
            return {{}, command_line::CarListAdoptionBusy(file), kExitTrouble};
        // Shares the ending below; having no default lets the compiler point out a status added
        // later.
        case AdoptionStatus::WriteFailed:
            break;
    }
    return {{}, command_line::CarListNotAdopted(file, adoption.problem), kExitTrouble};
}

}  // namespace kolbenhub
