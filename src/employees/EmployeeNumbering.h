#pragma once
// What a new employee is given when adding begins: a record key of "E" (with automatic numbers) or
// "A", the workstation and the clock; the next order number; and, with the option "员工编号" on,
// the next five-digit number. Each is drawn under its lock and drawn again when another
// workstation stored it first.

class TKXQuery;

// Adds the numbering to the insert values the query holds (the kind's stamps).
void GiveEmployeeNumbering(TKXQuery& employees);

bool EmployeeNumberingOn();
