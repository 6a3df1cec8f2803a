// The owner of the test suites' shared precompiled header.
