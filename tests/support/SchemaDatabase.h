#pragma once
// Fixture for tests that need the program's whole schema: each test gets a fresh database copied
// from a template that CreateSchema built once per test program.

#include "support/TestDatabase.h"

class SchemaDatabaseTest : public DatabaseTest {
protected:
    QString templateKey() const override;
    TemplateBuilder templateBuilder() const override;
};
