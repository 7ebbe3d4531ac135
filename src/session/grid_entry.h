// The grid's navigation and entry rules, shared by the window and the page.
#pragma once
