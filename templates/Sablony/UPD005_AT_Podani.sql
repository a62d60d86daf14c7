-- Premium relief for fruit and vegetable growers in the report header.
ALTER TABLE Podani ADD COLUMN A543 INTEGER;
ALTER TABLE Podani ADD COLUMN A544 INTEGER;
ALTER TABLE Podani ADD COLUMN A545 INTEGER;
