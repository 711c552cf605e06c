// The player's own car list, adopted while the window is open.

#include "format/car_list_adoption.h"

#include "editor/editor.h"

namespace kolbenhub {

Messages Editor::AdoptCarList(const std::filesystem::path& file,
                              const std::filesystem::path& ownFolder) {
    // The qualifier is needed: inside the member function the plain name would find the member
    // itself, not the free function.
    CarListAdoption adoption = kolbenhub::AdoptCarList(disk_, file, ownFolder);
    switch (adoption.status) {
        case AdoptionStatus::Adopted:
            // Only this case replaces the session's cars; after a refusal or failure the old table
            // stays in use. Rows already listed came from a search with the old table, so a loaded
            // save game is searched again.
            session_.cars = std::move(adoption.cars);
            if (session_.Loaded()) {
                SearchOrRefuse();
            }
            break;
        case AdoptionStatus::NotACarList:
            Tell(messages::CarListRefused(file, adoption.refusal));
            break;
        case AdoptionStatus::OwnListBlocked:
            // This status must come with a problem, as it is dereferenced here.
            Tell(messages::OwnCarListBlocked(adoption.ownList, *adoption.problem));
            break;
        case AdoptionStatus::Busy:
            Tell(messages::CarListAdoptionBusy());
            break;
        case AdoptionStatus::WriteFailed:
            Tell(messages::CarListNotAdopted(adoption.problem));
            break;
    }
    return Told();
}

}  // namespace kolbenhub
