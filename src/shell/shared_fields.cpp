/*
 * Copies zone totals and player entries into named display fields. The line writers use one index
 * for both the field names and the line's record, and hand the pair to the shared zone writer.
 */
#include "shell/shared_fields.h"

#include "shell/game_shell.h"

namespace rinkside {

void writeZones(GameShell &shell, const ZoneFields &fields, const ZoneTotals &totals) {
    shell.writeNumber(fields.defense, totals.defense);
    shell.writeNumber(fields.midfield, totals.midfield);
    shell.writeNumber(fields.attack, totals.attack);
    if (fields.total != nullptr)
        shell.writeNumber(fields.total, totals.total);
}

void writeLineTotals(GameShell &shell, int line) {
    auto at = static_cast<std::size_t>(line - 1);
    writeZones(shell, kLineTotalFields.at(at), shell.state.lines.at(at).totals);
}

void writeAllLineTotals(GameShell &shell) {
    for (int line = 1; line <= 4; ++line)
        writeLineTotals(shell, line);
}

void writeEntry(GameShell &shell, const EntryFields &fields, const PlayerEntry &entry) {
    shell.writeField(fields.position, entry.position);
    shell.writeField(fields.name, entry.name);
    shell.writeNumber(fields.rating, entry.rating);
}

} // namespace rinkside
