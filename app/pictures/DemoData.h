#pragma once
// The demonstration office, in two parts around the work the road does in the program's windows.
// First what an office sets up before its first room: a project with two buildings and a shop
// row, the charge catalogue with a banded water price, pay modes, departments and staff, the
// cash book's types. Then, once the rooms are added and audited in the rooms window, a month's
// work done through the program's own write routines: the rooms' fixed items and meter readings,
// last and this month's receivables generated and audited, bills paid at the cash desk's
// settlement, and a record of each service kind.

#include <QString>
#include <QStringList>

// A room the road adds in the rooms window.
struct DemoRoom {
    const char* project;  // the project under which it is added: its id and its name
    const char* projectName;
    const char* number;
    const char* client;
    const char* kind;
    const char* area;
};

// The rooms, grouped by project in the order the road adds them.
const QList<DemoRoom>& DemoRooms();

// False when a statement failed (the reason is printed).
bool FillTheOffice();
bool DoTheMonthsWork();
