-- The practice letterhead of reports: one row, which the letterhead window
-- fills in.
INSERT INTO ReportHeader (NameOrganization, Address, City, State, Zip, Phone, Fax, Email, Footer1, Footer2, Footer3)
VALUES ('', '', '', '', '', '', '', '', '', '', '');
