/*
 * Holds one fixed table of players and tells whether a name is in it by comparing the full text
 * with the rows in turn.
 */
#include "shell/start_roster.h"

namespace rinkside {

const std::array<RosterPlace, 26> &startRoster() {
    static const std::array<RosterPlace, 26> roster = {{
        {"G", "K. Brannvik", 210},
        // line 1
        {"D", "T. Holmgaard", 215},
        {"D", "J. Wester", 210},
        {"L", "M. Kjellström", 213},
        {"R", "A. Rindal", 240},
        {"C", "S. Vølund", 230},
        // line 2
        {"D", "P. Aarflot", 200},
        {"D", "E. Sandvold", 215},
        {"L", "H. Lindqvist", 200},
        {"R", "O. Brekke", 210},
        {"C", "R. Tønnesen", 200},
        // line 3
        {"D", "L. Fjeldstad", 205},
        {"D", "N. Ekholm", 190},
        {"L", "B. Strand", 205},
        {"R", "D. Halvorsen", 210},
        {"C", "F. Nyborg", 189},
        // line 4
        {"D", "G. Østby", 177},
        {"D", "I. Mørch", 190},
        {"L", "C. Hagland", 180},
        {"R", "V. Berglund", 185},
        {"C", "U. Skarsgård", 191},
        // bench
        {"G", "W. Dahlén", 129},
        {"L", "Y. Rasmussen", 123},
        {"C", "K. Lund", 119},
        {"D", "E. Thorsen", 135},
        {"R", "M. Nordahl", 132},
    }};
    return roster;
}

bool isStartRosterName(std::string_view name) {
    for (const auto &p : startRoster())
        if (name == p.name)
            return true;
    return false;
}

} // namespace rinkside
