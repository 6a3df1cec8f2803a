# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# The printer text device and the page print operations over it.
booklet_test(tst_printertextdevice SOURCES tst_printertextdevice.cpp fakesurface.h LIBS viewer_core)
