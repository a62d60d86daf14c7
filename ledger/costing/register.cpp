namespace ledger { void registerCostingWindows() {} }
